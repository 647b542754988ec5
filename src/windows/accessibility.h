// SPDX-License-Identifier: MIT
#pragma once

namespace pelvaro {

// Gives the program's own widget classes the roles that assistive technology
// announces them by: a picture is an image, the Instructions window a window.
// Qt would present both as plain containers ("filler").
void ensureAccessibleRoles();

} // namespace pelvaro

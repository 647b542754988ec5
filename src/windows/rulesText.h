// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

#include <string_view>

namespace pelvaro {

// A text of the rules (UTF-8) as the windows show it.
[[nodiscard]] inline QString fromRules(std::string_view text)
{
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

} // namespace pelvaro

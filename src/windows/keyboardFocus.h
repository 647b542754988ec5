// SPDX-License-Identifier: MIT
// Where the keyboard goes where plain Qt would leave it behind.
#pragma once

class QButtonGroup;
class QWidget;

namespace pelvaro {

// Tab into a group of option buttons lands on the selected one, even after a
// procedure selected it while another had the focus last.
void tabToSelectedButton(QButtonGroup* group);

// Hides `control`. If it holds its window's focus, the focus first moves on
// to the next control in the tab order that can take it, as Tab would; Qt
// moves it only while the window is active, and a Reset after a message box
// runs before the window is active again.
void hideMovingFocus(QWidget* control);

} // namespace pelvaro

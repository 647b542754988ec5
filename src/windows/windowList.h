// SPDX-License-Identifier: MIT
#pragma once

#include "childWindow.h"

#include <span>
#include <string_view>
#include <vector>

namespace pelvaro {

// The child windows of the frame, each with the menu command that shows it
// and how it is made. The menus, the layout factor and the tests read this
// list: adding a window is its class, its table and one row here.
struct ChildWindowEntry {
    enum class Menu { Calculate, About };
    Menu menu;
    std::u16string_view command;
    std::u16string_view caption;
    std::u16string_view window;
    ChildWindow* (*create)(const WindowContext& context);
    std::vector<ControlSpec> (*controls)();
};

[[nodiscard]] std::span<const ChildWindowEntry> childWindows();

// Every control of every window, the Instructions window's among them, for
// the one layout factor that fits all their captions.
[[nodiscard]] std::vector<ControlSpec> everyControl();

} // namespace pelvaro

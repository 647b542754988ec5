// SPDX-License-Identifier: MIT
#include "windowList.h"

#include "frmAbout.h"
#include "frmConversion.h"
#include "frmInstructions.h"
#include "frmModel.h"
#include "frmScale.h"
#include "frmSubject.h"

namespace pelvaro {

namespace {

// Holds the frame's child windows in one constant table and gathers the control tables of all
// windows from it. Each row carries the addresses of create and controls for its class, so a
// reader of the list can build a window or get its controls without knowing that class.
// everyControl calls only the second, so it constructs no window.
template <class Window>
ChildWindow* create(const WindowContext& context)
{
    return new Window(context);
}

template <class Window>
std::vector<ControlSpec> controls()
{
    return specs(Window::rows());
}

template <class Window>
constexpr ChildWindowEntry entry(ChildWindowEntry::Menu menu, std::u16string_view command, std::u16string_view caption,
                                 std::u16string_view window)
{
    return {menu, command, caption, window, &create<Window>, &controls<Window>};
}

using enum ChildWindowEntry::Menu;

} // namespace

std::span<const ChildWindowEntry> childWindows()
{
    // In the order of their menus.
    static constexpr ChildWindowEntry list[] {
        entry<frmModel>(Calculate, u"mnuModel", u"&Model", u"frmModel"),
        entry<frmScale>(Calculate, u"mnuScale", u"&Scale", u"frmScale"),
        entry<frmSubject>(Calculate, u"mnuSubject", u"S&ubject", u"frmSubject"),
        entry<frmConversion>(Calculate, u"mnuConversion", u"Scale C&onversion", u"frmConversion"),
        entry<frmAbout>(About, u"mnuPelvaro", u"P&elvaro", u"frmAbout"),
    };
    // The span points into static storage, so it stays valid after the return.
    return list;
}

std::vector<ControlSpec> everyControl()
{
    // The Instructions window has no row in childWindows(), so the loop below would not reach it.
    std::vector<ControlSpec> all = specs(frmInstructions::rows());
    for (const ChildWindowEntry& child : childWindows()) {
        const std::vector<ControlSpec> controls = child.controls();
        all.insert(all.end(), controls.begin(), controls.end());
    }
    return all;
}

} // namespace pelvaro

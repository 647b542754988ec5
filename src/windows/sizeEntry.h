// SPDX-License-Identifier: MIT
// A size entry: a frame with a text box and four unit option buttons.
#pragma once

#include "calc/calculators.h"
#include "controls.h"
#include "layout.h"

#include <array>
#include <utility>

class QLineEdit;

namespace pelvaro {

// The four unit option buttons of a size entry, in the order of LengthUnit.
using UnitButtons = std::array<OptionButton*, 4>;

// Where a size entry's four unit buttons stand in its frame: a column at
// `left`, one button every 240 twips from 720 down, each 255 high.
struct UnitColumn {
    int left;
    std::array<int, 4> widths;
};
// As every size entry draws them but the Scale window's subject size.
inline constexpr UnitColumn unitColumn {120, {1215, 1215, 855, 855}};

namespace layout {

template <class Window, auto frame, auto units, std::size_t... index>
constexpr std::array<Row<Window>, 4> unitRows(const std::array<std::u16string_view, 4>& names, const UnitColumn& column,
                                              std::index_sequence<index...>)
{
    constexpr std::array<std::u16string_view, 4> captions {u"meters", u"centimeters", u"feet", u"inches"};
    return {Row<Window>::template item<units, index>(names[index], captions[index],
                                                     {column.left, 720 + 240 * static_cast<int>(index), column.widths[index], 255})
                .template in<frame>()...};
}

} // namespace layout

// The six rows of a size entry, in its tab order: the frame `frame` at
// `place`, then inside it the text box `text` and the unit buttons `units`.
template <class Window, auto frame, auto text, auto units>
constexpr std::array<Row<Window>, 6> sizeEntryRows(std::u16string_view frameName, std::u16string_view caption, QRect place,
                                                   std::u16string_view textName,
                                                   const std::array<std::u16string_view, 4>& unitNames,
                                                   const UnitColumn& column = unitColumn)
{
    using R = Row<Window>;
    return R::join(R::template control<frame>(frameName, caption, place),
                   R::template control<text>(textName, u"", {120, 360, 1695, 285}).template in<frame>(),
                   layout::unitRows<Window, frame, units>(unitNames, column, std::make_index_sequence<4> {}));
}

// Ties a size entry together once its controls are built: the buttons form
// one group with the first selected, the frame's access key reaches `text`,
// Tab goes on from it to the selected unit, and screen readers hear the
// frame's caption.
void joinSizeEntry(FrameBox* frame, QLineEdit* text, const UnitButtons& units);

// The selected unit; the group always has one.
[[nodiscard]] calc::LengthUnit selectedUnit(const UnitButtons& units);
void selectUnit(const UnitButtons& units, calc::LengthUnit unit);

} // namespace pelvaro

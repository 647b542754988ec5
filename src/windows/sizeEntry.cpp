// SPDX-License-Identifier: MIT
#include "sizeEntry.h"

#include "controls.h"
#include "keyboardFocus.h"

#include <QButtonGroup>
#include <QLineEdit>

namespace pelvaro {

void joinSizeEntry(FrameBox* frame, QLineEdit* text, const UnitButtons& units)
{
    auto* group = new QButtonGroup(frame);
    for (std::size_t i = 0; i < units.size(); ++i)
        group->addButton(units[i], static_cast<int>(i));
    text->setAccessibleName(plainCaption(frame->title()));
    // The Scale window has two groups of the same four captions.
    for (QRadioButton* unit : units)
        unit->setAccessibleDescription(plainCaption(frame->title()) + QStringLiteral(" unit"));
    frame->setFocusTarget([text] { return text; });
    // Checked from the start in an exclusive group: one button always is.
    units[0]->setChecked(true);
    tabToSelectedButton(group);
}

calc::LengthUnit selectedUnit(const UnitButtons& units)
{
    for (std::size_t i = 0; i < units.size(); ++i)
        if (units[i]->isChecked())
            return static_cast<calc::LengthUnit>(i);
    Q_ASSERT_X(false, "selectedUnit", "no unit button is checked");
    return calc::LengthUnit::Meters;
}

void selectUnit(const UnitButtons& units, calc::LengthUnit unit) { units[static_cast<std::size_t>(unit)]->setChecked(true); }

} // namespace pelvaro

// SPDX-License-Identifier: MIT
#include "sizeEntry.h"

#include <QButtonGroup>
#include <QEvent>
#include <QLineEdit>

namespace pelvaro {

FrameBox::FrameBox(QWidget* parent)
    : QGroupBox(parent)
{
}

bool FrameBox::event(QEvent* event)
{
    if (event->type() == QEvent::Shortcut && m_target) {
        if (QWidget* target = m_target())
            target->setFocus(Qt::ShortcutFocusReason);
        return true;
    }
    return QGroupBox::event(event);
}

OptionButton::OptionButton(QWidget* parent)
    : QRadioButton(parent)
{
}

bool OptionButton::hitButton(const QPoint& pos) const { return rect().contains(pos); }

QString plainCaption(const QString& caption)
{
    QString plain = caption;
    return plain.remove(QLatin1Char('&'));
}

void tabToSelectedButton(QButtonGroup* group)
{
    // One tab stop for the group, on the selected button; arrows still move
    // between them. Qt would otherwise enter at the button focused last.
    QObject::connect(group, &QButtonGroup::buttonToggled, group, [](QAbstractButton* button, bool checked) {
        button->setFocusPolicy(checked ? Qt::StrongFocus : Qt::ClickFocus);
    });
    for (QAbstractButton* button : group->buttons())
        button->setFocusPolicy(button->isChecked() ? Qt::StrongFocus : Qt::ClickFocus);
}

void hideMovingFocus(QWidget* control)
{
    QWidget* focused = control->window()->focusWidget();
    if (focused && (focused == control || control->isAncestorOf(focused))) {
        // The focus stays inside the child window (or top level) it was in.
        QWidget* home = control;
        while (!home->isWindow() && home->windowType() != Qt::SubWindow && home->parentWidget())
            home = home->parentWidget();
        for (QWidget* next = control->nextInFocusChain(); next != control; next = next->nextInFocusChain()) {
            if (next != home && home->isAncestorOf(next) && !control->isAncestorOf(next) && next->isVisibleTo(home) && next->isEnabled()
                && (next->focusPolicy() & Qt::TabFocus)) {
                next->setFocus(Qt::TabFocusReason);
                break;
            }
        }
    }
    control->hide();
}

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

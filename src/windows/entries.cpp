// SPDX-License-Identifier: MIT
#include "entries.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMimeData>
#include <QRadioButton>
#include <QShortcutEvent>

#include <limits>

namespace pelvaro {

namespace {

// Builds the entry controls of the calculator windows and gives them their keyboard, paste and
// focus behaviour. makeSizeEntry and ModelScaleBox each tie a frame, its text entry and its access
// key together. Pasted or dropped text passes through withoutEndLineBreaks on its way into a
// TextBox. ModelScaleBox keeps no flag for its form: showForm hides one of the two boxes, and
// visibleBox and entries tell the form from whether txtScale is hidden.
constexpr ControlSpec modelScaleLayout[] = {
    {u"fraScale", ControlKind::Frame, u"&Model Scale", 2160, 0, 1335, 1815},
    {u"lblOneTo", ControlKind::Label, u"1/", 120, 735, 255, 255},
    {u"txtScale", ControlKind::TextBox, u"", 360, 705, 855, 285},
    {u"txtInvertScale", ControlKind::TextBox, u"", 120, 705, 855, 285},
    {u"lblToOne", ControlKind::Label, u"  /1", 960, 750, 255, 255},
};

// The whole box of an option button takes the click, as its table draws it,
// not only the mark and the caption.
class OptionButton final : public QRadioButton {
public:
    explicit OptionButton(QWidget* parent)
        : QRadioButton(parent)
    {
    }

protected:
    bool hitButton(const QPoint& pos) const override { return rect().contains(pos); }
};

// An event filter rather than a subclass, so it works on any QLineEdit. The edit is its parent and
// deletes it.
class KeypadSeparator final : public QObject {
public:
    KeypadSeparator(QLineEdit* edit, const QString& separator)
        : QObject(edit)
        , m_separator(separator)
    {
        edit->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress)
            return false;
        const auto* key = static_cast<QKeyEvent*>(event);
        // The modifiers must be the keypad's alone: the same key on the main keyboard, or one held
        // with Ctrl or Shift, passes through unchanged.
        const bool decimalKey = (key->key() == Qt::Key_Period || key->key() == Qt::Key_Comma)
            && key->modifiers() == Qt::KeypadModifier;
        // This test also ends the recursion. With "," as separator, a keypad "." is sent again as
        // ","; that second event comes through this filter too, matches here and goes on to the
        // box.
        if (!decimalKey || key->text() == m_separator)
            return false;
        // Typed as that key with the separator's text, so the box treats it
        // as any other keystroke (selection, undo, signals).
        QKeyEvent typed(QEvent::KeyPress, key->key(), key->modifiers(), m_separator, key->isAutoRepeat());
        // sendEvent delivers before it returns, so the event can live on the stack. The original
        // key is then swallowed, or both characters would be typed.
        QCoreApplication::sendEvent(watched, &typed);
        return true;
    }

private:
    QString m_separator;
};

} // namespace

void typeSeparatorFromKeypad(QLineEdit* edit, const QString& separator) { new KeypadSeparator(edit, separator); }

FrameBox::FrameBox(QWidget* parent)
    : QGroupBox(parent)
{
}

bool FrameBox::event(QEvent* event)
{
    if (event->type() == QEvent::Shortcut && m_target) {
        // The target is asked for at each key press, since the answer can change: ModelScaleBox
        // gives whichever box is showing. A null answer leaves the focus alone, but the shortcut
        // still counts as handled.
        if (QWidget* target = m_target())
            target->setFocus(Qt::ShortcutFocusReason);
        return true;
    }
    return QGroupBox::event(event);
}

QString withoutEndLineBreaks(const QString& text)
{
    // Unicode's mandatory breaks: LF, CR, VT, FF, NEL, LS and PS.
    const auto isBreak = [](QChar c) {
        return c == u'\n' || c == u'\r' || c == u'\v' || c == u'\f' || c == u'\u0085' || c == u'\u2028' || c == u'\u2029';
    };
    // [first, last) is the part to keep. For "\r\n12\r\n" first goes from 0 to 2 and last from 6
    // to 4, which leaves "12". In a text of nothing but breaks, first meets last and the result is
    // empty. Blanks are not breaks and stay.
    qsizetype first = 0;
    qsizetype last = text.size();
    while (first < last && isBreak(text.at(first)))
        ++first;
    while (last > first && isBreak(text.at(last - 1)))
        --last;
    return text.sliced(first, last - first);
}

TextBox::TextBox(QWidget* parent)
    : QLineEdit(parent)
{
    setMaxLength(std::numeric_limits<int>::max());
}

void TextBox::pasteFrom(QClipboard::Mode mode)
{
    // insert() changes a read-only box as well, so the check has to be made here.
    if (isReadOnly())
        return;
    const QString text = withoutEndLineBreaks(QGuiApplication::clipboard()->text(mode));
    // insert() replaces the selection, even by nothing: pasting a lone line break over a selected
    // "12" deletes the "12". With no text and no selection there is nothing to do.
    if (!text.isEmpty() || hasSelectedText())
        insert(text);
}

void TextBox::keyPressEvent(QKeyEvent* event)
{
    // Only the letter itself: where Alt composes another character (Option
    // on a Mac keyboard), that character is typed.
    const bool altOnly = (event->modifiers() & ~Qt::ShiftModifier) == Qt::AltModifier;
    const QString text = event->text();
    // Key_A to Key_Z have the codes of the capital letters, so Alt+U with the text "u" matches
    // Key_U. An ignored key event goes on to the parent widget.
    if (altOnly && text.size() == 1 && event->key() >= Qt::Key_A && event->key() <= Qt::Key_Z
        && text.at(0).toUpper() == QChar(event->key())) {
        event->ignore();
        return;
    }
    if (event->matches(QKeySequence::Paste)) {
        pasteFrom(QClipboard::Clipboard);
        event->accept();
        return;
    }
    QLineEdit::keyPressEvent(event);
}

void TextBox::contextMenuEvent(QContextMenuEvent* event)
{
    QMenu* menu = createStandardContextMenu();
    if (!menu)
        return;
    // Its Paste command, captioned as QLineEdit captions it, pastes here
    // instead of through QLineEdit::paste.
    for (QAction* action : menu->actions()) {
        // Only the start is compared, because QLineEdit may append the shortcut to the caption
        // after a tab.
        if (action->text().startsWith(QLineEdit::tr("&Paste"))) {
            // Cuts the action's connection to QLineEdit::paste; with both connected, one click
            // would paste twice.
            action->disconnect(this);
            connect(action, &QAction::triggered, this, [this] { pasteFrom(QClipboard::Clipboard); });
        }
    }
    // popup() returns while the menu is still open, so the menu has to delete itself on closing.
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(event->globalPos());
}

void TextBox::mouseReleaseEvent(QMouseEvent* event)
{
    // The middle button pastes the selection where the desktop keeps one.
    if (event->button() == Qt::MiddleButton && !isReadOnly() && QGuiApplication::clipboard()->supportsSelection()) {
        // Otherwise insert() would replace the text selected in this box; this way the paste goes
        // in at the cursor.
        deselect();
        pasteFrom(QClipboard::Selection);
        event->accept();
        return;
    }
    QLineEdit::mouseReleaseEvent(event);
}

void TextBox::dropEvent(QDropEvent* event)
{
    const QMimeData* data = event->mimeData();
    const QString text = data->hasText() ? withoutEndLineBreaks(data->text()) : QString();
    // With nothing to trim, the original event goes on untouched; only a changed text needs an
    // event of its own.
    if (!data->hasText() || text == data->text()) {
        QLineEdit::dropEvent(event);
        return;
    }
    // The new event only points to this data, which must therefore outlive the call to
    // QLineEdit::dropEvent below.
    QMimeData trimmed;
    trimmed.setText(text);
    QDropEvent drop(event->position(), event->possibleActions(), &trimmed, event->buttons(), event->modifiers(), event->type());
    drop.setDropAction(event->dropAction());
    QLineEdit::dropEvent(&drop);
    // The drag reads its outcome from the original event, so the action and acceptance that
    // QLineEdit settled on are copied back.
    event->setDropAction(drop.dropAction());
    event->setAccepted(drop.isAccepted());
}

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
    // The signal reports later changes only; this loop sets the policies for the state the group
    // is in now.
    for (QAbstractButton* button : group->buttons())
        button->setFocusPolicy(button->isChecked() ? Qt::StrongFocus : Qt::ClickFocus);
}

void hideMovingFocus(QWidget* control)
{
    // A window remembers its focus widget while it is inactive, which hasFocus() would not report.
    QWidget* focused = control->window()->focusWidget();
    if (focused && (focused == control || control->isAncestorOf(focused))) {
        // The focus stays inside the child window (or top level) it was in.
        QWidget* home = control;
        while (!home->isWindow() && home->windowType() != Qt::SubWindow && home->parentWidget())
            home = home->parentWidget();
        // The focus chain is a ring, so the walk ends back at `control`. If no widget qualifies,
        // the focus is not moved here and the control is simply hidden.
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

UnitButtons makeSizeEntry(FormBuilder& form, FrameBox* frame, QLineEdit* text, std::u16string_view name)
{
    UnitButtons units {};
    auto* group = new QButtonGroup(frame);
    for (int i = 0; i < static_cast<int>(units.size()); ++i) {
        // The number is a single character, "(0)" to "(3)", which would hold for up to ten
        // buttons.
        const std::u16string button = std::u16string(name) + u'(' + static_cast<char16_t>(u'0' + i) + u')';
        units[static_cast<std::size_t>(i)] = form.make<OptionButton>(button, frame);
        group->addButton(units[static_cast<std::size_t>(i)], i);
    }
    // Each call places its second widget right after its first, so the pairs must run from `text`
    // to the last button in order.
    QWidget::setTabOrder(text, units[0]);
    for (std::size_t i = 1; i < units.size(); ++i)
        QWidget::setTabOrder(units[i - 1], units[i]);
    text->setAccessibleName(plainCaption(frame->title()));
    // The Scale window has two groups of the same four captions.
    for (QRadioButton* unit : units)
        unit->setAccessibleDescription(plainCaption(frame->title()) + QStringLiteral(" unit"));
    frame->setFocusTarget([text] { return text; });
    // Checked from the start in an exclusive group: one button always is.
    units[0]->setChecked(true);
    tabToSelectedButton(group);
    return units;
}

calc::LengthUnit selectedUnit(const UnitButtons& units)
{
    // The index becomes the enum value, so the buttons must stand in the order of LengthUnit.
    for (std::size_t i = 0; i < units.size(); ++i)
        if (units[i]->isChecked())
            return static_cast<calc::LengthUnit>(i);
    Q_ASSERT_X(false, "selectedUnit", "no unit button is checked");
    return calc::LengthUnit::Meters;
}

// The exclusive group unchecks the other button. The index is not checked: `unit` must be one of
// the four.
void selectUnit(const UnitButtons& units, calc::LengthUnit unit) { units[static_cast<std::size_t>(unit)]->setChecked(true); }

ModelScaleBox::ModelScaleBox(QWidget* form, const Twips& twips)
{
    FormBuilder builder(form, layout(), twips);
    frame = builder.make<FrameBox>(u"fraScale");
    lblOneTo = builder.make<QLabel>(u"lblOneTo", frame);
    txtScale = builder.make<TextBox>(u"txtScale", frame);
    txtInvertScale = builder.make<TextBox>(u"txtInvertScale", frame);
    lblToOne = builder.make<QLabel>(u"lblToOne", frame);

    const QString name = plainCaption(frame->title());
    txtScale->setAccessibleName(name);
    txtScale->setAccessibleDescription(QStringLiteral("Scale as 1/N"));
    txtInvertScale->setAccessibleName(name);
    txtInvertScale->setAccessibleDescription(QStringLiteral("Scale as N/1"));
    // The frame keeps `this`, so the ModelScaleBox must live as long as the frame can receive its
    // access key.
    frame->setFocusTarget([this] { return visibleBox(); });
    // The two boxes overlap, 360 to 1215 against 120 to 975 across, so one of them has to be
    // hidden from the start.
    showForm(false);
}

void ModelScaleBox::followForm(QCheckBox* smallSubject)
{
    // toggled() reports changes only. The box must be unchecked when this is called, to agree with
    // the 1/N form set by the constructor.
    QObject::connect(smallSubject, &QCheckBox::toggled, frame, [this](bool inverted) { showForm(inverted); });
}

void ModelScaleBox::showForm(bool inverted)
{
    // The hidden box is always emptied, so a scale never carries over. The
    // other form shows first, so that a focus in the box moves into it.
    if (inverted) {
        lblOneTo->hide();
        lblToOne->show();
        txtInvertScale->show();
        hideMovingFocus(txtScale);
        txtScale->clear();
    } else {
        lblOneTo->show();
        txtScale->show();
        lblToOne->hide();
        hideMovingFocus(txtInvertScale);
        txtInvertScale->clear();
    }
}

calc::ScaleBox ModelScaleBox::entries() const
{
    // isHidden() is true only for a widget hidden explicitly, so the answer holds even before the
    // window is shown; isVisible() would be false for both boxes then.
    return {txtScale->text().toStdString(), txtInvertScale->text().toStdString(), txtScale->isHidden()};
}

QLineEdit* ModelScaleBox::visibleBox() const { return txtScale->isHidden() ? txtInvertScale : txtScale; }

LayoutTable ModelScaleBox::layout() { return modelScaleLayout; }

} // namespace pelvaro

// SPDX-License-Identifier: MIT
#pragma once

#include "calc/calculators.h"
#include "layout.h"

#include <QClipboard>
#include <QGroupBox>
#include <QLineEdit>
#include <QRadioButton>

#include <array>
#include <functional>

class QButtonGroup;
class QCheckBox;
class QLabel;

namespace pelvaro {

// A frame whose access key moves the focus to the control that follows it in
// the window's tab order, not to whichever child last had the focus.
class FrameBox final : public QGroupBox {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(FrameBox)

public:
    explicit FrameBox(QWidget* parent);

    void setFocusTarget(std::function<QWidget*()> target) { m_target = std::move(target); }

protected:
    bool event(QEvent* event) override;

private:
    std::function<QWidget*()> m_target;
};

// A single-line entry box. It takes a text of any length (Qt cuts one at
// 32,767 characters without a word), and a paste reads as the box shows it:
// the line breaks at the ends of a pasted text, as a spreadsheet cell ends,
// are dropped; a line break inside it stays, and is no number. Alt and a
// letter is an access key, never text: the box leaves it to its window rather
// than typing the letter.
class TextBox final : public QLineEdit {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TextBox)

public:
    explicit TextBox(QWidget* parent);

    // What a paste of `mode`'s text does; every way of pasting comes here.
    void pasteFrom(QClipboard::Mode mode);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void dropEvent(QDropEvent* event) override;
};

// `text` without the line breaks at its start and its end.
[[nodiscard]] QString withoutEndLineBreaks(const QString& text);

// The caption without its access-key marker, as a screen reader names a box.
[[nodiscard]] QString plainCaption(const QString& caption);

// The four unit option buttons of a size entry, in the order of LengthUnit.
using UnitButtons = std::array<QRadioButton*, 4>;

// Builds the option buttons `name`(0) to (3) in `frame` as one group with
// the first selected, and ties the size entry together: the frame's access
// key reaches `text`, Tab goes on from it to the selected unit, and screen
// readers hear the frame's caption.
[[nodiscard]] UnitButtons makeSizeEntry(FormBuilder& form, FrameBox* frame, QLineEdit* text, std::u16string_view name);

// The selected unit; the group always has one.
[[nodiscard]] calc::LengthUnit selectedUnit(const UnitButtons& units);
void selectUnit(const UnitButtons& units, calc::LengthUnit unit);

// The frame "&Model Scale" of the Model and Subject windows: 1/N in
// txtScale, or N /1 in txtInvertScale while chkSmallSubject is checked.
class ModelScaleBox final {
public:
    ModelScaleBox(QWidget* form, const Twips& twips);
    ModelScaleBox(const ModelScaleBox&) = delete;
    ModelScaleBox& operator=(const ModelScaleBox&) = delete;

    // The scale-form toggle runs on every change of the box, by a click or
    // by a Reset, so it listens to toggled().
    void followForm(QCheckBox* smallSubject);

    [[nodiscard]] calc::ScaleBox entries() const;
    [[nodiscard]] QLineEdit* visibleBox() const;

    static LayoutTable layout();

    FrameBox* frame;
    QLabel* lblOneTo;
    QLineEdit* txtScale;
    QLineEdit* txtInvertScale;
    QLabel* lblToOne;

private:
    void showForm(bool inverted);
};

// The keypad's decimal key types `separator` into `edit`, whatever the
// keyboard layout puts on that key.
void typeSeparatorFromKeypad(QLineEdit* edit, const QString& separator);

// Tab into a group of option buttons lands on the selected one, even after a
// procedure selected it while another had the focus last.
void tabToSelectedButton(QButtonGroup* group);

// Hides `control`. If it holds its window's focus, the focus first moves on
// to the next control in the tab order that can take it, as Tab would; Qt
// moves it only while the window is active, and a Reset after a message box
// runs before the window is active again.
void hideMovingFocus(QWidget* control);

} // namespace pelvaro

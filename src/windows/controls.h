// SPDX-License-Identifier: MIT
// The controls of the windows' tables whose keys and clicks plain Qt
// widgets do not give as the windows need them.
#pragma once

#include <QCheckBox>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>

#include <functional>
#include <utility>

class QEvent;

namespace pelvaro {

// The caption without its access-key marker, as a screen reader names a box.
[[nodiscard]] QString plainCaption(const QString& caption);

// Presses `button` at once where `event` is its access key, as a click
// would; false where Qt's own answer stands (any other event, or a letter
// shared by several controls, which moves the focus among them).
bool pressForAccessKey(QAbstractButton* button, QEvent* event);

// A button whose access key presses it at once: Qt's own answer is an
// animated click that lands a tenth of a second later, after keys typed
// meanwhile, or inside a box opened meanwhile.
template <class Button>
class PressedAtOnce : public Button {
public:
    explicit PressedAtOnce(QWidget* parent)
        : Button(parent)
    {
    }

protected:
    bool event(QEvent* event) override
    {
        return pressForAccessKey(this, event) || Button::event(event);
    }
};

class PushButton final : public PressedAtOnce<QPushButton> {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(PushButton)

public:
    // Neither Enter nor Escape presses a button of the program's windows.
    explicit PushButton(QWidget* parent);
};

class CheckBox final : public PressedAtOnce<QCheckBox> {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(CheckBox)

public:
    using PressedAtOnce::PressedAtOnce;
};

// The whole box of an option button takes the click, as its table draws it,
// not only the mark and the caption.
class OptionButton final : public PressedAtOnce<QRadioButton> {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(OptionButton)

public:
    using PressedAtOnce::PressedAtOnce;

protected:
    bool hitButton(const QPoint& pos) const override;
};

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

} // namespace pelvaro

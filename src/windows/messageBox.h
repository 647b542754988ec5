// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

#include <functional>

class QWidget;

namespace pelvaro {

// Every message of the program goes through here. Its real form is a modal
// box titled "Pelvaro" with one OK button and no icon; tests put a recorder
// in its place so that no modal loop runs.
using MessagePresenter = std::function<void(QWidget* parent, const QString& text)>;

void showMessage(QWidget* parent, const QString& text);

// Replaces the presenter (an empty one restores the real box) and returns
// the one it replaced.
MessagePresenter setMessagePresenter(MessagePresenter presenter);

} // namespace pelvaro

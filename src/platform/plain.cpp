// SPDX-License-Identifier: MIT
// Where X11 is absent: nothing to read early, nothing to ask beforehand.
#include "platform.h"

namespace pelvaro::platform {

FontConfiguration::FontConfiguration() = default;
FontConfiguration::~FontConfiguration() = default;
void FontConfiguration::finish() {}

bool displayAnswers(const QByteArray&) { return true; }

WindowManager windowManager() { return WindowManager::Unknown; }

void askFrameMargins(QWindow*, std::function<void(std::optional<QMargins>)> answer) { answer(std::nullopt); }

void releaseRequests() {}

} // namespace pelvaro::platform

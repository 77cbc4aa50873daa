#include "game/online/views/ReconnectingView.h"

#include "engine/services/Localization.h"
#include "game/core/text/LocalizationManager.h"

namespace game::online {
namespace {

constexpr float kStepSeconds = 0.5f;
constexpr size_t kMostMarks = 3;

std::string WithMarks(const std::string& text, size_t marks) {
    const std::string language = Service<Localization>().CurrentLanguage();
    if (language != "English" && language != "Hindi" && language != "Arabic") return text;
    // The legacy Hindi font draws its full stop at the hyphen's code. Arabic is kept in reading order, so its dots
    // follow the text like any other language's, and the layout shows them on the left.
    return text + std::string(marks, core::LocalizationManager::IsLegacyHindi() ? '-' : '.');
}

}  // namespace

Routine ReconnectingView::AnimateText() {
    const std::string text = core::LocalizationManager::GetTranslation("Trying to Reconnect");
    for (size_t marks = 0;; marks = (marks + 1) % (kMostMarks + 1)) {
        reconnectText.SetText(WithMarks(text, marks));
        co_await Seconds(kStepSeconds);
    }
}

}  // namespace game::online

/*
 * Shows the busy overlay with a default or a given text.
 */
#include "game/core/views/ProcessView.h"

#include "game/core/text/LocalizationManager.h"

namespace game::core {

void ProcessView::ShowView() {
    ShowView(LocalizationManager::GetTranslation("Processing..."));
}

void ProcessView::ShowView(std::string_view message) {
    textMessage.SetText(message);
    // The qualified call matters: a plain `ShowView()` would reach the override above, which calls
    // back into this one without end.
    BaseView::ShowView();
}

}  // namespace game::core

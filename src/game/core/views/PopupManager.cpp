/*
 * Translates a title and a message and hands them to the one shared message box, so `PopupManager`
 * must be awake before the first call.
 */
#include "game/core/views/PopupManager.h"

#include "game/core/text/LocalizationManager.h"

namespace game::core {

void ShowMessage(std::string_view titleTerm, std::string_view messageTerm, Action onOK) {
    PopupManager::Instance->popupSingleButton->ShowView(LocalizationManager::GetTranslation(titleTerm),
                                                        LocalizationManager::GetTranslation(messageTerm),
                                                        std::move(onOK));
}

}  // namespace game::core

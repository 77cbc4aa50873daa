#include "game/screens/match/PopupGameplayMassage.h"

#include "game/core/text/LocalizationManager.h"

namespace game::screens {

void PopupGameplayMassage::ShowView(std::string_view term) {
    textMassage.SetText(core::LocalizationManager::GetTranslation(term));
    popUpAnimation->CancelHide();
    popUpAnimation->ShowView();
    hiding.Stop();
    hiding = Invoke(kShowSeconds, [this] { HideView(); });
}

}  // namespace game::screens

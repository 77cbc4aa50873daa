#include "game/screens/match/PopupGameplayMassage.h"

#include "game/core/text/LocalizationManager.h"
#include "game/core/views/GameplayUIManager.h"
#include "game/screens/match/GameCompleteView.h"
#include "game/screens/match/GameplayView.h"

namespace game::screens {

void PopupGameplayMassage::ShowView(std::string_view term) {
    // Once the winner is announced, no hint about the play is due any more.
    const auto* views = core::GameplayUIManager::Instance.Get();
    if (views && views->gameplayView && views->gameplayView->panelGameCompleteView->gameObject.IsActive()) return;
    textMassage.SetText(core::LocalizationManager::GetTranslation(term));
    popUpAnimation->CancelHide();
    popUpAnimation->ShowView();
    hiding.Stop();
    hiding = Invoke(kShowSeconds, [this] { HideView(); });
}

}  // namespace game::screens

#include "player/MenuPlay.h"

#include "game/core/data/DataManager.h"
#include "game/economy/deals/DailyDeals.h"

namespace support {

void AwaitHome(Player& player) {
    player.Until("HomeView");
    player.UntilGone("LoadingPercentage");
    CloseStartOfRunOffer(player);
    // Any other offer that the login has queued.
    if (player.CanTap("buttonSettings")) return;
    player.Back();
    player.Wait(0.5);
}

void CloseStartOfRunOffer(Player& player) {
    // The premium chest opens with the home screen, the day's deals as soon as the shop has drawn them.
    player.WaitUntil(
        [] {
            const game::economy::DailyDeals* deals = game::economy::DailyDeals::OfMenu();
            return !game::core::DataManager::Instance->serverDailyDeal.isOn || !deals || !deals->IsActiveAndEnabled() ||
                   deals->isDealGenerated;
        },
        "the day's deals");
    player.Wait(0.3);
    for (const std::string popup : {"DailyDealPopupView", "PremiumChestInfoPopUp"}) {
        if (!player.Sees(popup)) continue;
        player.TapWhenReady(popup + "/buttonClose");
        player.UntilGone(popup);
    }
}

void SkipFirstTimeGuidance() {
    game::core::DataManager& data = *game::core::DataManager::Instance;
    data.TutorialState = 1;
    data.OnboardingState = 1;
}

void EnterAsReturningGuest(Player& player) {
    SkipFirstTimeGuidance();
    player.TapWhenReady("buttonGuest");
    AwaitHome(player);
}

}  // namespace support

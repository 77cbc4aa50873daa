#include "player/MenuPlay.h"

#include "game/core/data/DataManager.h"

namespace support {

void AwaitHome(Player& player) {
    player.Until("HomeView");
    player.UntilGone("LoadingPercentage");
    player.Wait(1.2);
    if (player.CanTap("buttonSettings")) return;
    player.Back();
    player.Wait(0.5);
}

void SkipFirstTimeGuidance() {
    game::core::DataManager& data = *game::core::DataManager::Instance;
    data.TutorialState = 1;
    data.OnboardingState = 1;
}

}  // namespace support

#include "player/MenuPlay.h"

namespace support {

void AwaitHome(Player& player) {
    player.Until("HomeView");
    player.UntilGone("LoadingPercentage");
    player.Wait(1.2);
    if (player.CanTap("buttonSettings")) return;
    player.Back();
    player.Wait(0.5);
}

}  // namespace support

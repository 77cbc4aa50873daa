/*
 * Shows what the current online match pays, with sprites picked for it. Enabling the holder fills
 * it at once and subscribes it to the sprite event, which fills it again through the same SetData;
 * disabling ends the subscription. In a local match it switches itself off.
 */
#include "game/screens/match/BetHolder.h"

#include "game/core/AssetManager.h"
#include "game/core/EventManager.h"
#include "game/core/Utility.h"
#include "game/core/configuration/RoomModel.h"
#include "game/core/data/DataManager.h"
#include "game/core/match/GameManager.h"

namespace game::screens {

BetHolder::BetHolder(GameObject& object) : Component(object) {
    const Button toggle(Find("togglePocketEffect"));
    // Only developer mode shows the switch, which flips a flag in DataManager.
    toggle.SetActive(core::Utility::IsDeveloperMode());
    toggle.OnClick(this,
                   [] { core::DataManager::Instance->pocketToggle = !core::DataManager::Instance->pocketToggle; });
}

void BetHolder::OnEnable() {
    if (!core::GameManager::Instance->IsOnlineGame()) {
        gameObject.SetActive(false);
        // Leaves before subscribing, so a local match never reaches SetData.
        return;
    }
    // A resumed match learns its tier only after the screen has opened.
    core::EventManager::onGameplaySpriteUpdate.Add(this, &BetHolder::SetData);
    SetData();
}

void BetHolder::OnDisable() {
    core::EventManager::onGameplaySpriteUpdate.RemoveAll(this);
}

void BetHolder::SetData() {
    const auto& game = *core::GameManager::Instance;
    // The amount is for the winning side together: at 100 coins per winner, two against two shows
    // 200 and other games 100. Without a room the text keeps its old value, but the sprites are
    // still set.
    const int winners = game.gameType == core::GameType::TwoVsTwo ? 2 : 1;
    if (game.currentSelectedRoom) textWinAmount.SetNumber(winners * game.currentSelectedRoom->GetWinCoins());
    SetSprites();
}

void BetHolder::SetSprites() {
    const auto& assets = *core::AssetManager::Instance;
    for (const Image& glow : imageCoinGlows) glow.SetSprite(assets.GetSpriteFromList(assets.gameplayCoinGlowSprites));
    imageWinCoinBg.SetSprite(assets.GetSpriteFromList(assets.winCoinBgSprites));
}

}  // namespace game::screens

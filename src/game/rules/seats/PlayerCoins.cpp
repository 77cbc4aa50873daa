/*
 * Changes the picture of one colour's pucks on the board and in the pocketing feedback together,
 * so that both match.
 */
#include "game/rules/seats/PlayerCoins.h"

#include "engine/render/Renderer.h"
#include "game/board/Coin.h"
#include "game/core/AssetManager.h"
#include "game/core/views/GameplayUIManager.h"
#include "game/screens/match/CoinPocketFeedbackView.h"
#include "game/screens/match/GameplayView.h"

namespace game::rules {

void PlayerCoins::SetSprites(int coinIndex) {
    const Sprite& sprite = core::AssetManager::At(core::AssetManager::Instance->tempPuckSprites, coinIndex);
    for (const auto& coin : myCoins) coin->mySpriteRenderer->sprite = sprite;
    // A match without a screen has no feedback view, so only the board's pucks change.
    if (const core::GameplayUIManager* screen = core::GameplayUIManager::Instance)
        screen->gameplayView->coinPocketFeedbackView->SetCoinSprite(coinType, coinIndex);
}

}  // namespace game::rules

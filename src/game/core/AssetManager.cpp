/*
 * Loads the picture lists once, on construction, and picks entries from them by room tier or game
 * mode.
 */
#include "game/core/AssetManager.h"

#include "game/core/Utility.h"
#include "game/core/configuration/RoomModel.h"
#include "game/core/match/GameManager.h"
#include "game/rules/variants/BaseCarromGame.h"

namespace game::core {

AssetManager::AssetManager(GameObject& object)
    : Component(object), SpriteRegistry(Utility::LoadSettings<SpriteRegistry>("sprites")) {}

int AssetManager::CurrentTier() {
    const GameManager& match = *GameManager::Instance;
    // An offline match uses tier 0 even when a room is still selected.
    return match.currentSelectedRoom && !match.isOfflineGame ? match.currentSelectedRoom->roomId : 0;
}

const Sprite& AssetManager::GetCurrentGameModeSprite() const {
    constexpr int kTwoVsTwoSprite = 3;
    // Two against two wins over the variant being played.
    if (GameManager::Instance->gameType == GameType::TwoVsTwo) return At(spriteGameModes, kTwoVsTwoSprite);
    const rules::BaseCarromGame* variant = GameManager::Instance->currentCarromGame;
    return At(spriteGameModes, variant ? static_cast<int>(variant->carromGame) : 0);
}

}  // namespace game::core

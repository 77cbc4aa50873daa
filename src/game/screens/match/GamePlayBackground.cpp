/*
 * Colours the backdrop and its glow whenever it is enabled, and again on each sprite update event
 * until it is disabled. The direct call in `OnEnable` picks up changes made while it was not
 * subscribed.
 */
#include "game/screens/match/GamePlayBackground.h"

#include "game/core/AssetManager.h"
#include "game/core/EventManager.h"

namespace game::screens {

void GamePlayBackground::OnEnable() {
    core::EventManager::onGameplaySpriteUpdate.Add(this, &GamePlayBackground::SetColors);
    SetColors();
}

void GamePlayBackground::OnDisable() {
    core::EventManager::onGameplaySpriteUpdate.RemoveAll(this);
}

void GamePlayBackground::SetColors() {
    const auto& assets = *core::AssetManager::Instance;
    imageBackground.SetColor(assets.GetColor(assets.bgColors));
    imageBackground.Set("glow", assets.GetColor(assets.glowColors));
}

}  // namespace game::screens

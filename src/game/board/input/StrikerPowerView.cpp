/*
 * Links the power slider to whoever is placing the striker. ShowView stores the caller's callback,
 * and each value change raised by the slider then goes to it along with the drag sound. When the
 * handle is let go, the sound stops, the final value is sent once more and onSliderChangeOver
 * follows. HideView keeps the callback, which lasts until the next ShowView replaces it.
 */
#include "game/board/input/StrikerPowerView.h"

#include "game/board/input/StrikerSliderArrowFade.h"
#include "game/board/striker/Striker.h"
#include "game/core/AssetManager.h"
#include "game/core/EventManager.h"
#include "game/core/SoundManager.h"
#include "game/core/match/GameManager.h"
#include "game/rules/modes/BaseGameMode.h"
#include "game/rules/seats/BasePlayer.h"

namespace game::board {

StrikerPowerView::StrikerPowerView(GameObject& object) : Component(object), sliderPower(object.Add<SliderCustom>()) {
    object.Add<StrikerSliderArrowFade>();
    sliderPower->onValueChanged.Add(this, &StrikerPowerView::OnSliderPowerValueChange);
    sliderPower->onValueChangedComplete.Add(this, &StrikerPowerView::OnSliderPowerValueChangeComplete);
}

void StrikerPowerView::OnEnable() {
    core::EventManager::onGameplaySpriteUpdate.Add(this, &StrikerPowerView::SetSpriteData);
}

void StrikerPowerView::OnDisable() {
    core::EventManager::onGameplaySpriteUpdate.Remove(this, &StrikerPowerView::SetSpriteData);
}

void StrikerPowerView::ShowView(bool reset, std::function<void(float)> positionCallback) {
    sliderPower->isInteractable = true;
    onPositionChange = std::move(positionCallback);
    gameObject.SetActive(true);
    // Without a reset the handle keeps its last place and picture; only the callback is new.
    if (!reset) return;

    // SetValue raises no event, so the callback does not hear of this return to the middle.
    sliderPower->SetValue(0.5f);
    const core::GameManager& game = *core::GameManager::Instance;
    if (!game.currentGameMode || game.gameState != core::GameState::GAMEPLAY) return;
    const rules::BasePlayer* seat = game.currentGameMode->currentPlayer;
    if (!seat) return;
    imageStrikerHandle.SetSprite(seat->striker->mySpriteRenderer->sprite);
    if (game.IsOnlineGame()) SetSpriteData();
}

void StrikerPowerView::HideView() {
    sliderPower->isInteractable = false;
    gameObject.SetActive(false);
}

void StrikerPowerView::SetSpriteData() {
    const core::AssetManager& assets = *core::AssetManager::Instance;
    sliderPower->sliderBg.SetSprite(assets.GetSpriteFromList(assets.powerSliderBgSprites));
}

void StrikerPowerView::OnSliderPowerValueChange(float value) {
    Call(onPositionChange, value);
    core::SoundManager::PlayDragStrikerSFX();
}

void StrikerPowerView::OnSliderPowerValueChangeComplete(float value) {
    core::SoundManager::StopDragStrikerSFX();
    // The final value goes out before onSliderChangeOver, so listeners to that event run after the
    // striker's position has been reported.
    Call(onPositionChange, value);
    onSliderChangeOver.Raise();
}

}  // namespace game::board

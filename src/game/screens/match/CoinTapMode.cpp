/*
 * Toggles a mode in which a press near a coin picks it and the release lets it go. The click
 * handler pauses or resumes the turn timer and hooks `OnDown` and `OnUp` to the input button, or
 * replaces both with empty actions when the mode goes off. Between press and release,
 * `updatedCoin` holds the picked coin, whose `isUpdateOn` flag is set.
 */
#include "game/screens/match/CoinTapMode.h"

#include "engine/queries/Physics2D.h"
#include "engine/render/Camera.h"
#include "game/board/Coin.h"
#include "game/board/Layers.h"
#include "game/board/input/InputButtonUI.h"
#include "game/core/match/CameraManager.h"
#include "game/core/match/GameManager.h"
#include "game/rules/modes/BaseGameMode.h"

namespace game::screens {
namespace {

// Larger than the coin, so that a press need not land exactly on it.
constexpr float kPickRadius = 1.5f * board::Coin::RADIUS;

}  // namespace

CoinTapMode::CoinTapMode(GameObject& object, board::InputButtonUI& inputButton)
    : Component(object), inputButton(inputButton) {
    coinTapButton.OnClick(this, &CoinTapMode::OnCoinTapModeClick);
    ShowState();
}

void CoinTapMode::OnCoinTapModeClick() {
    isCoinTapModeOn = !isCoinTapModeOn;
    core::GameManager::Instance->currentGameMode->SetTimerPause(isCoinTapModeOn);
    inputButton->downEvent = isCoinTapModeOn ? Bind(this, &CoinTapMode::OnDown) : Action();
    inputButton->upEvent = isCoinTapModeOn ? Bind(this, &CoinTapMode::OnUp) : Action();
    ShowState();
}

void CoinTapMode::ShowState() {
    coinTapButton.Set("text", isCoinTapModeOn ? "Coin tap Mode - on" : "Coin tap Mode - off");
    coinTapButton.Set("isOn", isCoinTapModeOn);
}

void CoinTapMode::OnDown() {
    const Vec2 point = core::CameraManager::Instance->mainCamera->ScreenToWorldPoint(Input().pointerPosition);
    const auto hits = Physics2D::OverlapCircleAll(point, kPickRadius, board::kMaskCoin);
    if (hits.empty()) return;
    // Several coins can lie within the pick radius, so the one closest to the press is taken.
    const Collider2D* nearest =
        std::ranges::min(hits, {}, [&](const Collider2D* hit) { return Distance(hit->gameObject.Position(), point); });
    // The collider sits on a child object, and the `Coin` component is on its parent.
    updatedCoin = nearest->gameObject.Parent()->Get<board::Coin>();
    updatedCoin->isUpdateOn = true;
}

void CoinTapMode::OnUp() {
    // A press that found no coin leaves this null, and its release then does nothing.
    if (updatedCoin) updatedCoin->isUpdateOn = false;
    updatedCoin = nullptr;
}

}  // namespace game::screens

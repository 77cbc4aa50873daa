/*
 * Animates coin images over the canvas between the board and the team panels. Each `Show` overload
 * brings its two ends into canvas positions and hands them to `Launch` as a `Flight`. `Launch`
 * asks `FreeImage` for an image of the coin's type and runs `Fly` on it. `Fly` activates the image
 * and deactivates it at the end, which is also how it is taken from the pool and given back.
 */
#include "game/screens/match/CoinPocketFeedbackView.h"

#include "engine/render/Camera.h"
#include "game/core/AssetManager.h"
#include "game/core/SoundManager.h"
#include "game/core/match/CameraManager.h"
#include "game/screens/match/PlayerTeamView.h"

namespace game::screens {
namespace {

using core::CoinType;

constexpr float kFlightSeconds = 0.4f;
constexpr float kPopSeconds = 0.15f;
constexpr float kPopScale = 1.5f;

Vec2 OnCanvas(Vec2 boardPosition) {
    return core::CameraManager::Instance->mainCamera->WorldToScreenPoint(boardPosition);
}

}  // namespace

void CoinPocketFeedbackView::Show(CoinType coinType, Vec2 from, PlayerTeamView* to) {
    const Vec2 target = coinType == CoinType::KING ? to->cgKingHolder->Position() : to->imageCoinType->Position();
    Launch(coinType, {.from = OnCanvas(from), .to = target, .popsOnLanding = true});
}

void CoinPocketFeedbackView::Show(CoinType coinType, PlayerTeamView* from, Vec2 to, Action onComplete) {
    Launch(coinType,
           {.from = from->imageCoinType->Position(), .to = OnCanvas(to), .onComplete = std::move(onComplete)});
}

void CoinPocketFeedbackView::Show(CoinType coinType, Vec2 from, Vec2 to, Action onComplete) {
    Launch(coinType, {.from = OnCanvas(from), .to = OnCanvas(to), .onComplete = std::move(onComplete)});
}

void CoinPocketFeedbackView::SetCoinSprite(CoinType coinType, int puckIndex) {
    const Sprite& sprite = core::AssetManager::At(core::AssetManager::Instance->tempPuckSprites, puckIndex);
    for (const Image& image : coinType == CoinType::A ? imageCoinA : imageCoinB) image.SetSprite(sprite);
}

// Returns an empty `Image`, which `Launch` tests as false, when all images of the type are in
// flight or the type has none.
Image CoinPocketFeedbackView::FreeImage(CoinType coinType) const {
    if (coinType == CoinType::KING) return imageCoinKing.IsActive() ? Image() : imageCoinKing;
    if (coinType != CoinType::A && coinType != CoinType::B) return {};
    const auto& pool = coinType == CoinType::A ? imageCoinA : imageCoinB;
    const auto free = std::ranges::find_if_not(pool, &Image::IsActive);
    return free == pool.end() ? Image() : *free;
}

// The callback does not depend on an image: an inactive view calls it at once, and a full pool
// calls it after the usual 0.4 seconds, so what the caller does next keeps its timing.
void CoinPocketFeedbackView::Launch(CoinType coinType, Flight flight) {
    if (!gameObject.IsActiveInHierarchy()) {
        Call(flight.onComplete);
    } else if (const Image image = FreeImage(coinType)) {
        StartCoroutine(Fly(image, std::move(flight)));
    } else if (flight.onComplete) {
        Invoke(kFlightSeconds, std::move(flight.onComplete));
    }
}

// Both parameters are taken by value because the coroutine outlives the call in `Launch`;
// references to its locals would dangle after the first wait.
Routine CoinPocketFeedbackView::Fly(Image image, Flight flight) {
    core::SoundManager::PlayPuckCollectSFX();
    image.SetActive(true);
    co_await Tween(kFlightSeconds, [&](float t) { image->SetPosition(Lerp(flight.from, flight.to, t)); });
    if (flight.popsOnLanding) {
        // The pop holds the image longer: it is hidden after 0.4 + 0.15 = 0.55 seconds instead of
        // 0.4.
        co_await Tween(kPopSeconds,
                       [&](float t) { image->SetLocalScale(Lerp(1.0f, kPopScale, ease::Pulse().Evaluate(t))); });
    }
    image.SetActive(false);
    Call(flight.onComplete);
}

}  // namespace game::screens

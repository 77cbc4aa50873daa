/*
 * Places a piece's shadow on the side away from the board's light. It is cast on enabling and then
 * about five times a second in unscaled time, so it keeps up even while game time stands still.
 */
#include "game/board/effects/CoinShadow.h"

#include "engine/render/Renderer.h"
#include "game/board/BoardSettings.h"
#include "game/board/Carrom.h"
#include "game/board/Layers.h"

namespace game::board {
namespace {

constexpr double kUpdateSeconds = 0.2;
// How far the shadow would fall under a light at the height of the board.
constexpr float kLongestThrow = 0.3f;
constexpr float kSizeInRadii = 2.6f;

}  // namespace

CoinShadow::CoinShadow(GameObject& object, float pieceRadius)
    : Component(object), transformShadow(object.CreateChild("shadow")) {
    transformShadow.Add<SpriteRenderer>("effects/shadow", Vec2(kSizeInRadii * pieceRadius), SortingOrder::kPieceShadow);
}

void CoinShadow::Update() {
    if (Time::Unscaled() - lastUpdateTime > kUpdateSeconds) Cast();
}

void CoinShadow::Cast() {
    // The update time is not renewed here, so Update keeps trying until there is a light.
    if (!Carrom::Instance || !Carrom::Instance->transformLight) return;
    const Vec2 position = gameObject.Position();
    const Vec2 away = position - Carrom::Instance->transformLight->Position();
    // With the light 4 high and 3 to the side, the distance is 5 and the shadow falls 0.3 * 3 / 5
    // = 0.18 from the piece.
    const float distanceToLight = std::hypot(Length(away), BoardSettings::Get().lightHeight);
    transformShadow.SetPosition(position + kLongestThrow * away / distanceToLight);
    lastUpdateTime = Time::Unscaled();
}

}  // namespace game::board

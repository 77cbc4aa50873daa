// How a board is put together.

#include "engine/queries/Collider2D.h"
#include "game/board/BoardSettings.h"
#include "game/board/Carrom.h"
#include "game/board/Coin.h"
#include "game/board/CoinPosition.h"
#include "game/board/Layers.h"
#include "game/board/effects/CoinHighlights.h"
#include "game/board/effects/MoveWithCurveOptimized.h"
#include "game/board/pockets/CarromWall.h"
#include "game/board/striker/PlayerSide.h"
#include "game/physics/Collider.h"
#include "game/rules/seats/PlayerCoins.h"

namespace game::board {
namespace {

/// The shadow's drawing is 1000 across where the frame is 870.
constexpr float kShadowToFrame = 1000.0f / 870;

/// The shadow comes as four strips around the board, since the board hides its middle: left, top, width and height
/// in the drawing, y down, as tools/art/boards.py cuts them.
struct ShadowStrip {
    const char* sprite;
    float left, top, width, height;
};
// The top and bottom strips take the corners, from -470 to 470, and the side strips fill the
// height between them, from -415 to 415, so no two strips overlap.
constexpr ShadowStrip kShadowStrips[]{{"board/shadow-top", -470, -455, 940, 40},
                                      {"board/shadow-bottom", -470, 415, 940, 85},
                                      {"board/shadow-left", -470, -415, 55, 830},
                                      {"board/shadow-right", 415, -415, 55, 830}};

}  // namespace

// The coins must go in while `collidableComponents` is still empty, so that their places in it
// match their slots. An empty `addHole` skips the pockets, but the ring is added in either case.
Carrom::Carrom(GameObject& object, const HoleFactory& addHole) : Component(object) {
    BuildShadow();
    BuildCushions();
    if (addHole) BuildHoles(addHole);
    BuildCoins();
    BuildSides();
    object.CreateChild("ring").Add<CarromWall>();
}

void Carrom::BuildShadow() {
    const BoardSettings& settings = BoardSettings::Get();
    carromShadow = gameObject.CreateChild("shadow");
    // This comes to `frameWidth / 870` world units for one unit of the drawing, so the drawn frame
    // fits the board at any width.
    const float scale = settings.frameWidth * kShadowToFrame / 1000;
    for (const ShadowStrip& strip : kShadowStrips) {
        GameObject& part = carromShadow->CreateChild("strip");
        // The position is the strip's centre, with y turned from down to up. The top strip lands
        // at x = -470 + 470 = 0 and y = -(-455 + 20) = 435 units, half the frame width.
        part.SetLocalPosition(Vec2(strip.left + strip.width / 2, -(strip.top + strip.height / 2)) * scale);
        part.Add<SpriteRenderer>(strip.sprite, Vec2(strip.width, strip.height) * scale, SortingOrder::kBoardShadow);
    }
    transformLight = carromShadow->CreateChild("light");
    transformLight->SetLocalPosition(settings.lightPosition);
}

void Carrom::BuildCushions() {
    const float limit = BoardSettings::Get().edgeLimit;
    cushions = {Vec2(-limit), Vec2(limit)};
    for (const Vec2 normal : physics::Cushions::kNormals) {
        GameObject& cushion = gameObject.CreateChild("cushion");
        cushion.layer = Layers::kBorder;
        // The segment lies opposite its normal, which therefore points to the middle: (1, 0) gives
        // the left edge, at x = -limit.
        cushion.Add<Collider2D>(
            Collider2D::Segment{.halfSpan = Vec2(-normal.y, normal.x) * limit, .offset = -normal * limit});
    }
}

void Carrom::BuildHoles(const HoleFactory& addHole) {
    using enum CarromHoleType;
    // `holes` fills in this order, which must stay that of `CarromHoleType`.
    const std::pair<CarromHoleType, Vec2> corners[]{
        {TOP_LEFT, {-1, 1}}, {TOP_RIGHT, {1, 1}}, {BOTTOM_LEFT, {-1, -1}}, {BOTTOM_RIGHT, {1, -1}}};
    for (const auto& [type, corner] : corners) {
        GameObject& hole = gameObject.CreateChild("pocket");
        // `pocketDistance` counts along x and along y, not along the diagonal.
        hole.SetLocalPosition(corner * BoardSettings::Get().pocketDistance);
        holes.emplace_back(addHole(hole, type));
    }
}

void Carrom::BuildCoins() {
    for (int slot = 0; slot < kCoinSlotCount; ++slot) {
        // Coins start switched off until `Coin::Activate`. Slots run upwards from 0, so a coin's
        // index in `allCoins` equals its id.
        Coin& coin = gameObject.CreateChild(fmt::format("coin{}", slot), false).Add<Coin>(slot, CoinTypeOfSlot(slot));
        allCoins.emplace_back(coin);
        collidableComponents.push_back(coin.myCollider);
    }
    coinKing = allCoins.front();

    // Of the 25 slots, the odd ones from 1 to 23 give 12 coins of A and the even ones from 2 to 24
    // give 12 of B; the queen is in neither list. The list is filled before the highlights are
    // built from it.
    const auto addColor = [this](core::CoinType type) -> MoveWithCurveOptimized& {
        auto& color = gameObject.Spawn<rules::PlayerCoins>(type);
        std::ranges::copy_if(allCoins, std::back_inserter(color.myCoins),
                             [type](const Coin* coin) { return coin->type == type; });
        playerCoins.emplace_back(color);
        return gameObject.Spawn<CoinHighlights>(color.myCoins).pulse;
    };
    aPucksShining = addColor(core::CoinType::A);
    bPucksShining = addColor(core::CoinType::B);
}

void Carrom::BuildSides() {
    using enum PlayerSideType;
    const BoardSettings& settings = BoardSettings::Get();
    for (const PlayerSideType type : {FRONT, BACK, LEFT, RIGHT}) {
        playerSides.emplace_back(gameObject.CreateChild("side").Add<PlayerSide>(type, settings.baselineDistance,
                                                                                settings.baselineHalfLength));
    }
}

}  // namespace game::board

/*
 * Sizes two cameras so that the same stretch of board spans the short side of any screen, and
 * turns the view by rotating the object that carries them. The fit is worked out on waking and
 * again when the screen size changes.
 */
#include "game/core/match/CameraManager.h"

#include "engine/render/Camera.h"

namespace game::core {
namespace {

constexpr float kSmallestSize = 10;
constexpr float kTurnSeconds = 1;
// In canvas points. The players' panels above the board need more room than the slider below it.
constexpr float kBoardDrop = 68;

}  // namespace

CameraManager::CameraManager(GameObject& object, LayerMask animationMask, Widget mainViewport, Widget animationViewport)
    : Component(object),
      mainCamera(object.CreateChild("mainCamera").Add<Camera>(std::move(mainViewport))),
      animCamera(object.CreateChild("animCamera", false).Add<Camera>(std::move(animationViewport))) {
    mainCamera->cullingMask = ~animationMask;
    animCamera->cullingMask = animationMask;
}

void CameraManager::Awake() {
    Instance = this;
    CameraSetup();
}

void CameraManager::Update() {
    if (Screen::Size() != fittedScreen) CameraSetup();
}

void CameraManager::CameraSetup() {
    fittedScreen = Screen::Size();
    const auto [shortSide, longSide] = std::minmax(fittedScreen.x, fittedScreen.y);
    // The size is half the visible height: on 1080 by 1920, 29.25 * 1920 / 1080 * 0.5 gives 26.
    const float size = std::max(worldWidth * longSide / shortSide * 0.5f, kSmallestSize);
    for (Camera* camera : {mainCamera.Get(), animCamera.Get()}) {
        camera->orthographicSize = size;
        camera->gameObject.SetLocalPosition({0, kBoardDrop / camera->PixelsPerUnit()});
    }
}

void CameraManager::TurnOnAnimCamera() {
    animCamera->gameObject.SetActive(true);
}

void CameraManager::TurnOffAnimCamera() {
    animCamera->gameObject.SetActive(false);
}

Routine CameraManager::Turn(float target) {
    // Blends the half-angle vectors, as a normalised blend of two rotations does.
    const float start = gameObject.Rotation();
    // From 350 to 10 the remainder is 20, not -340, so the half turn is 10 degrees. A half turn
    // never exceeds 90, so the blend below cannot shrink to a zero vector.
    const Vec2 halfTurn = UnitVector(std::remainder(target - start, 360.0f) / 2);
    co_await Tween(kTurnSeconds, [&](float t) {
        const Vec2 blend = Lerp(Vec2(1, 0), halfTurn, ease::InOut().Evaluate(t));
        // The last step sets the target itself, so 350 to 10 ends on 10 and not on 370.
        SetRotation(t < 1 ? start + 2 * SignedAngle({1, 0}, blend) : target);
    });
}

}  // namespace game::core

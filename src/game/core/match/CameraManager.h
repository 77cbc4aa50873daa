#pragma once

#include "game/Game.h"

namespace engine {
class Camera;
}

namespace game::core {

/// Fits the board to the screen's width and turns the view towards the side on turn. Rotations are degrees.
class CameraManager final : public Component {
public:
    static inline Ref<CameraManager> Instance;

    /// The animation camera alone draws the layers in `animationMask`. Without viewports nothing is drawn.
    CameraManager(GameObject& object, LayerMask animationMask, Widget mainViewport, Widget animationViewport);

    void CameraSetup();
    void SetRotation(float rotation) { gameObject.SetRotation(rotation); }
    /// Takes a second, the shorter way round.
    void AnimateCamera(float targetRotation) { StartCoroutine(Turn(targetRotation)); }
    void TurnOnAnimCamera();
    void TurnOffAnimCamera();

    Ref<Camera> mainCamera;
    /// Shows the aim demonstration above the match screen.
    Ref<Camera> animCamera;
    /// The world units that must fit the screen's short side.
    float worldWidth = 29.25f;

private:
    void Awake() override;
    void Update() override;

    Routine Turn(float target);

    Vec2 fittedScreen{0};
};

}  // namespace game::core

/*
 * Turns a pointer position into an aim line by reading the gap between the pointer and the striker
 * as a pull. `Update`, or a call with a direction and a power, stores a pointer in
 * `currentMousePos` and hands it to `SetTrajectoryAt`, which works out power and angle and then
 * draws the line or hides it. The power outlives the drawing: it can still be read after
 * `DisableTrajactory`, and `EnableTrajactory` clears it for the next pull.
 */
#include "game/board/striker/Trajectory.h"

#include "engine/render/Camera.h"
#include "game/board/striker/AimGuide.h"
#include "game/board/striker/AimLineImages.h"
#include "game/board/striker/PlayerSide.h"
#include "game/board/striker/Striker.h"
#include "game/board/striker/StrikerSettings.h"
#include "game/core/Utility.h"
#include "game/core/match/CameraManager.h"

namespace game::board {

Trajectory::Trajectory(GameObject& object, Striker& striker)
    : Component(object),
      myStriker(striker),
      trajactoryImages(object.CreateChild("images", false)),
      minPowerOffset(StrikerSettings::Get().minPowerOffset),
      distanceRangeFromStrikerForPower(StrikerSettings::Get().distanceRangeFromStrikerForPower),
      images(trajactoryImages.Add<AimLineImages>()),
      guide(trajactoryImages.Spawn<AimGuide>()) {}

void Trajectory::Update() {
    if (!isTrajactoryUpdateOn) return;
    currentMousePos = core::CameraManager::Instance->mainCamera->ScreenToWorldPoint(Input().pointerPosition);
    SetTrajectoryAt(currentMousePos);
}

void Trajectory::SetStrikerIfPositionValid(Vec2 position) {
    myStriker.SetStrikerIfPositionValid(position);
}

void Trajectory::SetTrajactoryFromDirectionAndPowerValue(float angle, float power) {
    SetTrajactoryFromDirectionAndPowerValue(GetDirection(angle), power);
}

void Trajectory::SetTrajactoryFromDirectionAndPowerValue(Vec2 direction, float power) {
    // The reverse of `GetPowerAmountFromPosition`: with a range of 1 to 3, a power of 0.5 puts the
    // pointer 2 units behind the striker.
    const float pull = Lerp(distanceRangeFromStrikerForPower.x, distanceRangeFromStrikerForPower.y, power);
    currentMousePos = myStriker.gameObject.Position() - Normalized(direction) * pull;
    SetTrajectoryAt(currentMousePos);
}

void Trajectory::SetTrajectoryAt(Vec2 pointer) {
    const bool isShot = GetPowerAmountFromPosition(pointer) >= minPowerOffset;
    trajactoryImages.SetActive(isShot);
    if (!isShot) return ResetTargetTrajectory(true);
    // Both steps work from stored state. The drawing takes the power and angle just computed,
    // while the guide takes its direction from `currentMousePos`, which `Update` and the direction
    // overload set beforehand.
    SetTrajectoryAndPower();
    SetTargetTrajectory();
}

float Trajectory::GetPowerAmountFromPosition(Vec2 pointer) {
    const GameObject& side = myStriker.side->gameObject;
    const Vec2 pull = myStriker.gameObject.Position() - pointer;
    // The right vector is negated here, so this drawing angle turns the opposite way from that of
    // `GetAngle`, and the two can't be exchanged.
    actualAngleOfTrajactory = core::Utility::Angle360(side.Up(), Normalized(pull), -side.Right());
    powerAmount = InverseLerp(distanceRangeFromStrikerForPower.x, distanceRangeFromStrikerForPower.y, Length(pull));
    return powerAmount;
}

Vec2 Trajectory::GetDirectionOfTrajactory() const {
    return Normalized(myStriker.gameObject.Position() - currentMousePos);
}

float Trajectory::GetAngle(Vec2 direction) const {
    const GameObject& side = myStriker.side->gameObject;
    return core::Utility::Angle360(side.Up(), direction, side.Right());
}

Vec2 Trajectory::GetDirection(float angle) const {
    return Rotated(myStriker.side->gameObject.Up(), -angle);
}

void Trajectory::InitTrajectory(float aimLength) {
    images.SetAimLength(aimLength);
}

void Trajectory::SetTrajectoryAndPower() {
    images.Draw(powerAmount, actualAngleOfTrajactory);
}

void Trajectory::SetTargetTrajectory() {
    if (!isGuideOn) return;
    // The line has just been drawn by `SetTrajectoryAndPower`, so hiding the extension any earlier
    // could be undone by that drawing.
    images.HideExtension();
    guide.Predict(myStriker.gameObject.Position(), GetDirectionOfTrajactory());
}

void Trajectory::ResetTargetTrajectory(bool reset) {
    guide.Clear(reset);
}

void Trajectory::EnableTrajactory() {
    if (!myStriker.IsMyPositionValid()) return;
    // A release within the same frame must not find the last shot's power.
    powerAmount = 0;
    isTrajactoryUpdateOn = true;
}

void Trajectory::DisableTrajactory() {
    ResetTargetTrajectory(true);
    trajactoryImages.SetActive(false);
    isTrajactoryUpdateOn = false;
}

void Trajectory::ResetTrajectory() {
    currentMousePos = myStriker.gameObject.Position();
    isTrajactoryUpdateOn = false;
    trajactoryImages.SetActive(false);
}

// Only makes the object active. The line starts to follow the pointer with `EnableTrajactory`.
void Trajectory::Show(bool reset) {
    if (reset) DisableTrajactory();
    gameObject.SetActive(true);
}

void Trajectory::Hide() {
    gameObject.SetActive(false);
    DisableTrajactory();
}

}  // namespace game::board

#pragma once

#include "game/Game.h"

namespace game::board {

class AimGuide;
class AimLineImages;
class Striker;

/// A striker's aim line. The shot goes from the pointer through the striker, and grows with their distance.
class Trajectory : public Component {
public:
    Trajectory(GameObject& object, Striker& striker);

    virtual void SetStrikerIfPositionValid(Vec2 position);
    /// Places a virtual pointer. The angle is that of `GetAngle`.
    virtual void SetTrajactoryFromDirectionAndPowerValue(float angle, float power);
    void SetTrajactoryFromDirectionAndPowerValue(Vec2 direction, float power);
    virtual void ResetTrajectory();

    /// Draws the line for a pointer there, without moving `currentMousePos`.
    void SetTrajectoryAt(Vec2 pointer);
    /// Also stores the share and the drawing angle.
    float GetPowerAmountFromPosition(Vec2 pointer);
    float GetPowerAmount() const { return powerAmount; }
    Vec2 GetDirectionOfTrajactory() const;
    void SetCurrentMousePos(Vec2 pointer) { currentMousePos = pointer; }

    /// Degrees from the side's up towards its right, 0 to 360.
    float GetAngle(Vec2 direction) const;
    Vec2 GetDirection(float angle) const;

    /// Sets how far the dots reach beyond the arrow head.
    void InitTrajectory(float aimLength);
    /// Starts following the real pointer, unless the striker stands on a coin.
    void EnableTrajactory();
    void DisableTrajactory();
    void Show(bool reset);
    void Hide();

    void SetTrajectoryAndPower();
    void SetTargetTrajectory();
    void ResetTargetTrajectory(bool reset);
    void SetAimGuideState(bool isOn) { isGuideOn = isOn; }

    Striker& myStriker;
    /// Everything that is drawn; shown only while the pull is strong enough to shoot.
    GameObject& trajactoryImages;
    /// The smallest share of the power that counts as a shot.
    float minPowerOffset = 0;
    /// The pointer's distances from the striker that give no power (x) and full power (y).
    Vec2 distanceRangeFromStrikerForPower{0};
    Vec2 currentMousePos{0};
    bool isGuideOn = false;
    bool isTrajactoryUpdateOn = false;

protected:
    void Update() override;

    float powerAmount = 0;
    float actualAngleOfTrajactory = 0;

private:
    AimLineImages& images;
    AimGuide& guide;
};

}  // namespace game::board

#pragma once

#include "game/ai/Settings.h"
#include "game/ai/planner/AIShot.h"

namespace game::rules {
class BasePlayer;
}

namespace game::ai {

/// How the striker gets to its spot: directly, by way of a wrong spot, or only after it has been aimed from a wrong
/// one. A feint is placed directly, aimed and let go of, all without the ring and sounds of a touch.
BOOST_DEFINE_ENUM_CLASS(Placement, Direct, SecondMove, SecondAim, Feint)
/// What the first pull gets wrong and small adjustments put right.
BOOST_DEFINE_ENUM_CLASS(Adjustment, None, Angle, Power)

/// One way in which a person lines up a shot. Times are in seconds.
struct TakeAimProfile {
    static constexpr auto kFile = "computer/aiming";

    /// Leaves the striker on the shot's spot and the aim line at its angle. Powers are only shown.
    Routine TakeAim(rules::BasePlayer& seat, AIShot shot) const;

    Placement placement = Placement::Direct;
    Adjustment adjustment = Adjustment::None;

    Span waitBeforeMove;
    Span moveTime;
    Curve curveMove;
    /// The wrong spot, as a share of the way to the right one.
    Span moveError;
    Span waitBeforeSecondMove;
    Span moveTimeSecond;
    Curve curveMoveSecond;

    Span waitBeforeSwipe;
    Span swipeTime;
    Curve curveSwipe;
    Span waitBeforeSwipeEnd;

    // How far off the first pull is, and each adjustment but the last.
    Span angleError;
    Span adjustAngle;
    Span powerError;
    Span adjustPower;
    /// Rounded. With no adjustment an error in the angle stays.
    Span adjustCount;
    Span adjustTime;
    Curve curveAdjust;
    Span waitBetweenAdjust;
};
BOOST_DESCRIBE_STRUCT(TakeAimProfile, (),
                      (placement, adjustment, waitBeforeMove, moveTime, curveMove, moveError, waitBeforeSecondMove,
                       moveTimeSecond, curveMoveSecond, waitBeforeSwipe, swipeTime, curveSwipe, waitBeforeSwipeEnd,
                       angleError, adjustAngle, powerError, adjustPower, adjustCount, adjustTime, curveAdjust,
                       waitBetweenAdjust))

/// A shot, and how to line it up.
struct Aiming {
    const TakeAimProfile& profile;
    AIShot shot;
};

}  // namespace game::ai

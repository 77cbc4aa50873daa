/*
 * Plays out one human-looking aiming as coroutines: slide the striker to a spot, swipe out an aim
 * line, then correct it. TakeAim builds a Hand around the shot's spot and pull and runs either
 * Shoot or Feint on it. Shoot brackets its slides and swipes with press and drag events on the
 * seat, while Feint raises none. Spans are drawn at each use, so two aimings of the same shot can
 * differ.
 */
#include "game/ai/seat/TakeAimProfile.h"

#include "game/board/striker/PlayerSide.h"
#include "game/board/striker/Striker.h"
#include "game/board/striker/Trajectory.h"
#include "game/rules/seats/BasePlayer.h"

namespace game::ai {
namespace {

constexpr Span kFirstGuess{-30, 30};
constexpr Span kAnyAngle{0, 360};

/// The state of the aim line.
struct Pull {
    // Keeps the angle, so that letting the line out does not also turn it.
    Pull Slack() const { return {angle, 0}; }

    float angle;
    float power;
};

/// The steps of one aiming.
class Hand {
public:
    Hand(const TakeAimProfile& habit, rules::BasePlayer& seat, const AIShot& shot)
        : habit(habit), seat(seat), spot(shot.strikerPos), aim{shot.angle, shot.power} {}

    Routine Shoot() const;
    Routine Feint() const;

private:
    Vec2 WrongSpot() const;
    Pull Astray(Span angleError, Span powerError) const;

    Routine PlaceAgain() const;
    Routine Adjust(Pull from) const;
    Routine Slide(Vec2 to, Span time, const Curve& curve) const;
    Routine DoMoveStriker(Vec2 to, Span time, const Curve& curve) const;
    Routine Swipe(Pull from, Pull to) const { return DoRotateTrajectory(from, to, habit.swipeTime, habit.curveSwipe); }
    Routine DoRotateTrajectory(Pull from, Pull to, Span time, const Curve& curve) const;

    const TakeAimProfile& habit;
    rules::BasePlayer& seat;
    Vec2 spot;
    Pull aim;
};

Routine Hand::Shoot() const {
    const Vec2 firstSpot = habit.placement == Placement::Direct ? spot : WrongSpot();
    co_await Slide(firstSpot, habit.moveTime, habit.curveMove);
    if (habit.placement == Placement::SecondMove) co_await PlaceAgain();
    co_await Seconds(habit.waitBeforeSwipe.Draw());

    const Pull first = Astray(habit.angleError, habit.powerError);
    const Pull guess{aim.angle + kFirstGuess.Draw(), 0};
    seat.RaiseOnDragStart();
    co_await Swipe(guess, first);
    if (habit.placement == Placement::SecondAim) {
        co_await Seconds(habit.waitBeforeSwipeEnd.Draw());
        co_await Swipe(first, first.Slack());
        // The drag has to end before PlaceAgain raises its slider press, and a new one begins for
        // the second pull, which returns to the same `first`.
        seat.RaiseOnDragOver();
        co_await PlaceAgain();
        seat.RaiseOnDragStart();
        co_await Swipe(first.Slack(), first);
    }
    if (habit.adjustment != Adjustment::None) co_await Adjust(first);
    seat.RaiseOnDragOver();
}

Routine Hand::Feint() const {
    co_await DoMoveStriker(spot, habit.moveTime, habit.curveMove);
    co_await Seconds(habit.waitBeforeSwipe.Draw());
    const Pull guess{kAnyAngle.Draw(), 0};
    co_await Swipe(guess, aim);
    co_await Seconds(habit.waitBeforeSwipe.Draw());
    // Lets the pull go but keeps the direction, so the line ends at the shot's exact angle with no
    // power.
    co_await Swipe(aim, aim.Slack());
}

Vec2 Hand::WrongSpot() const {
    // The share may pass 1: from x = 0 to a spot at x = 2, a draw of 1.2 overshoots to 2.4 and 0.8
    // stops short at 1.6.
    Vec2 wrong = LerpUnclamped(seat.striker->gameObject.Position(), spot, habit.moveError.Draw());
    // Nobody can pull the striker back while it stands on a coin.
    if (habit.placement == Placement::SecondAim) seat.striker->GetNearestPosition(wrong, spot);
    return wrong;
}

Pull Hand::Astray(Span angleError, Span powerError) const {
    // Only the quantity that Adjust will correct is put off. With Power, an aim of 0.6 and a draw
    // of 0.5 make 1.1, clamped to 1, and the angle stays exact.
    if (habit.adjustment == Adjustment::Angle) return {aim.angle + angleError.Draw(), aim.power};
    if (habit.adjustment == Adjustment::Power) return {aim.angle, Clamp01(aim.power + powerError.Draw())};
    return aim;
}

Routine Hand::PlaceAgain() const {
    co_await Seconds(habit.waitBeforeSecondMove.Draw());
    co_await Slide(spot, habit.moveTimeSecond, habit.curveMoveSecond);
}

Routine Hand::Adjust(Pull from) const {
    // A count of 2.6 rounds to 3: two steps that are still astray, then one to the exact aim. A
    // count that rounds to zero skips the loop and leaves the first pull's error in place.
    for (long left = std::lrint(habit.adjustCount.Draw()); left > 0; --left) {
        const Pull to = left == 1 ? aim : Astray(habit.adjustAngle, habit.adjustPower);
        co_await DoRotateTrajectory(from, to, habit.adjustTime, habit.curveAdjust);
        co_await Seconds(habit.waitBetweenAdjust.Draw());
        from = to;
    }
}

Routine Hand::Slide(Vec2 to, Span time, const Curve& curve) const {
    seat.RaiseOnSliderPress();
    co_await DoMoveStriker(to, time, curve);
    seat.RaiseOnSliderPressOver();
}

Routine Hand::DoMoveStriker(Vec2 to, Span time, const Curve& curve) const {
    const Vec2 from = seat.striker->gameObject.Position();
    const auto moveTo = [this](Vec2 point) {
        seat.striker->trajectory->SetStrikerIfPositionValid(seat.side->GetStrikerPosition(point));
    };
    co_await Tween(time.Draw(), [&](float t) { moveTo(LerpUnclamped(from, to, curve.Evaluate(t))); });
    // The curve need not end at exactly 1; one ending at 0.98 would leave the striker two percent
    // short without this.
    moveTo(to);
}

Routine Hand::DoRotateTrajectory(Pull from, Pull to, Span time, const Curve& curve) const {
    board::Trajectory& line = *seat.striker->trajectory;
    co_await Tween(time.Draw(), [&](float t) {
        const float blend = curve.Evaluate(t);
        // Angles are blended as plain numbers, so going from 350 to 10 turns back through 180 and
        // not across 0.
        line.SetTrajactoryFromDirectionAndPowerValue(LerpUnclamped(from.angle, to.angle, blend),
                                                     LerpUnclamped(from.power, to.power, blend));
    });
    line.SetTrajactoryFromDirectionAndPowerValue(to.angle, to.power);
}

}  // namespace

Routine TakeAimProfile::TakeAim(rules::BasePlayer& seat, AIShot shot) const {
    // Lives in this coroutine's frame, which outlasts the awaited steps that use it through
    // `this`.
    const Hand hand(*this, seat, shot);
    co_await Seconds(waitBeforeMove.Draw());
    if (placement == Placement::Feint) {
        co_await hand.Feint();
    } else {
        co_await hand.Shoot();
    }
}

}  // namespace game::ai

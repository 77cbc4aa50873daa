/*
 * Drives computer seats through whole turns: choosing a shot, letting a behaviour or an error bend
 * it, acting out the aim, shooting and handing over. The tests wait for the coin in AimAction's
 * aiShot to be set, which marks that a choice has been made, and then read or overwrite that shot
 * in place. Others cut a turn short, resume it or take the coins away, and check that it still
 * ends on the right seat. The last one looks profiles up in the registry without a table.
 */
#include "game/ai/behaviour/AIBehaviour.h"
#include "game/ai/behaviour/AIProfiles.h"
#include "game/ai/behaviour/Behaviours.h"
#include "game/ai/planner/AimBot.h"
#include "game/ai/seat/AIAimProfileSelector.h"
#include "game/ai/seat/AIPlayer.h"
#include "game/ai/seat/AIStrikerAimAction.h"
#include "game/board/Coin.h"
#include "game/board/result/ShotInfo.h"
#include "game/board/striker/Striker.h"
#include "game/board/striker/Trajectory.h"
#include "game/rules/seats/PlayerTeam.h"
#include "support/ComputerTable.h"

namespace {

using namespace game;
using ai::AIProfiles;
using core::CarromGame;
using support::ComputerTable;

const ai::BaseBehaviourProfile& Medium() {
    return *AIProfiles::Get().behaviourProfileOfDefaultAI;
}

// A coin left from an earlier choice satisfies this at once, so clear aiShot first when a new
// choice is wanted. The assertion leaves only this helper when it fails; the calling test goes on.
void WaitForChoice(ComputerTable& table, int seat = 0) {
    ASSERT_TRUE(table.WaitUntil([&] { return table.Seat(seat).AimAction().aiShot.coin != nullptr; }));
}

bool IsPlayed(const ComputerTable& table) {
    return table.Variant().shotInfo->isTurnPlayed;
}

TEST(ComputerSeat, FinishesEveryVariantFromEverySideWithinItsTime) {
    const support::MatchSetup setups[]{
        {.variant = CarromGame::BLACK_AND_WHITE, .coinCount = 6, .gameType = core::GameType::TwoVsTwo},
        {.variant = CarromGame::DISC_POOL, .coinCount = 5},
        {.variant = CarromGame::FREE_STYLE, .coinCount = 12},
    };
    for (const support::MatchSetup& setup : setups) {
        ComputerTable table(setup, AIProfiles::Get().GetAIBehaviourProfile(8),
                            AIProfiles::Get().GetAIBehaviourProfile(2));
        for (int turns = 0; table.controller->IsMatchRunning(); ++turns) {
            // Ends the test if a match never finishes, which would otherwise keep the loop running
            // for good.
            ASSERT_LT(turns, 200);
            const auto turn = table.PlayTurn();
            EXPECT_TRUE(turn.isPlayed);
            EXPECT_LT(turn.seconds, 12);
        }
    }
}

TEST(ComputerSeat, EveryWayOfAimingEndsOnTheShotAndLetsGo) {
    std::vector animations{AIProfiles::Get().GetAIBehaviourProfile(0).takeAimProfiles};
    // The confused animation is not taken from the profile's own lists, so it is appended as a
    // list of its own.
    animations.push_back({{}, {ai::AIAimProfileSelector::Get().confusedProfile}});
    ComputerTable table({}, Medium(), Medium());
    ai::AIPlayer& seat = table.Seat(0);
    WaitForChoice(table);
    // The animations run one after another within a single turn, whose timer could otherwise end
    // it midway.
    table.controller->StopTimer();
    int touches = 0;
    // Each press adds one and each lift takes one away, for slider and drag alike, so zero after
    // an animation means that nothing is still held.
    for (Event<>* press : {&seat.onSliderPress, &seat.onDragStart}) press->Add(&seat, [&] { ++touches; });
    for (Event<>* lift : {&seat.onSliderPressOver, &seat.onDragOver}) lift->Add(&seat, [&] { --touches; });
    for (const ai::DifficultyProfile& list : animations) {
        for (const auto& animation : list.takeAimProfiles) {
            // The x range stays just inside the striker's travel of 2.95 to either side. An angle
            // of 340 points 20 degrees to the left of straight ahead.
            const ai::AIShot shot{.power = 0.6f, .strikerPos = {Random::Range(-2.9f, 2.9f), -3.6f}, .angle = 340};
            bool isDone = false;
            seat.TakeAim({{*animation, shot}}, [&] { isDone = true; });
            ASSERT_TRUE(table.WaitUntil([&] { return isDone; }, 7));
            const board::Trajectory& line = *seat.striker->trajectory;
            EXPECT_NEAR(Distance(seat.striker->gameObject.Position(), shot.strikerPos), 0, 1e-4);
            // Reads the angle back from the line itself, as the shot's own field would not show
            // where the animation really ended.
            EXPECT_NEAR(line.GetAngle(line.GetDirectionOfTrajactory()), shot.angle, 0.01);
            EXPECT_EQ(touches, 0);
        }
    }
}

TEST(ComputerSeat, EachBehaviourPlaysItsKindOfShot) {
    using Shot = const ai::AIShot&;
    const std::pair<std::string, bool (*)(Shot)> cases[]{
        {"careless",
         [](Shot shot) {
             // The direction (-1, 4.6) leads from the baseline's middle at (0, -3.6) to the coin
             // at (-1, 1), which has a neighbour on either side.
             return shot.power >= 0.9f && Angle(shot.strikerDir, {-1, 4.6f}) < 5;
         }},
        {"just-hit", [](Shot shot) { return shot.type == ai::AIShotType::JUST_HIT_MY_COIN && shot.power == 1; }},
        {"lazy", [](Shot shot) { return std::abs(shot.strikerPos.x) < 0.1f; }},
        {"right-handed", [](Shot shot) { return shot.angle <= 85; }},
        {"left-handed", [](Shot shot) { return shot.angle >= 275; }},
        {"show-off",
         [](Shot shot) {
             // Both bounds are exclusive, so neither a plain pot nor a mere hit is showy enough.
             return shot.type > ai::AIShotType::DIRECT_POCKET && shot.type < ai::AIShotType::JUST_HIT_MY_COIN;
         }},
        {"confused", [](Shot shot) { return shot.type == ai::AIShotType::DIRECT_POCKET; }},
    };
    for (const auto& [name, isInCharacter] : cases) {
        SCOPED_TRACE(name);
        ComputerTable table({.variant = CarromGame::DISC_POOL}, Medium(), Medium());
        table.KeepOnly({{-1, 1}, {-1.6f, 1.2f}, {-0.4f, 1.2f}, {3, 3}});
        ai::AIPlayer& seat = table.Seat(0);
        WaitForChoice(table);
        // Puts the first shot found in place of the seat's own choice, so the behaviour starts
        // from the list and not from a shot that errors may have altered.
        seat.AimAction().SetAIShot(seat.aimBot->aiShots.front());
        ai::Shared<ai::BaseBehaviour>(name)->ExecuteBehaviour(seat, [&] { seat.AimAction().Shoot(); });
        EXPECT_TRUE(isInCharacter(seat.AimAction().aiShot));
        EXPECT_TRUE(table.PlayTurn().isPlayed);
    }
}

// With each shot in the list turned into a mere hit, the behaviour finds no other spot to play
// from and keeps the striker where it was. It must still replace the power, which is checked
// against a fresh calculation.
TEST(ComputerSeat, ALazyOpponentWithOnlyJustHitsLeftStillWorksOutItsPower) {
    ComputerTable table({.variant = CarromGame::DISC_POOL}, Medium(), Medium());
    table.KeepOnly({{-1, 1}, {3, 3}});
    ai::AIPlayer& seat = table.Seat(0);
    WaitForChoice(table);
    for (ai::AIShot& shot : seat.aimBot->aiShots) shot.type = ai::AIShotType::JUST_HIT_MY_COIN;
    // A reference to the seat's live shot, so it shows what the behaviour changes, while the copy
    // below keeps the old position.
    ai::AIShot& chosen = seat.AimAction().aiShot;
    const ai::AIShot before = chosen;
    // A planted value that would survive if the power were left alone.
    chosen.power = 0.01f;
    ai::Shared<ai::BaseBehaviour>("lazy")->ExecuteBehaviour(seat, [] {});
    EXPECT_EQ(chosen.strikerPos, before.strikerPos);
    EXPECT_EQ(chosen.power, seat.AimAction().CalculatePower(chosen));
    EXPECT_NE(chosen.power, 0.01f);
}

TEST(ComputerSeat, AStreakBringsErrorsToAFlawlessOpponentUntilItMisses) {
    ai::BaseBehaviourProfile profile = AIProfiles::Get().GetAIBehaviourProfile(0);
    profile.behaviourExecutionRate = -1;
    ComputerTable table({.variant = CarromGame::DISC_POOL}, profile, profile);
    table.KeepOnly({{3, 3}, {-3, 3}});
    ai::AIPlayer& seat = table.Seat(0);
    const auto errorOfNextShot = [&] {
        // Without this the wait would return at once with the previous shot.
        seat.AimAction().aiShot = {};
        WaitForChoice(table);
        const ai::AIShot& shot = seat.AimAction().aiShot;
        // The direction keeps the intended line while the angle carries the error, so their
        // difference is the error alone.
        return std::abs(shot.angle - seat.striker->trajectory->GetAngle(shot.strikerDir));
    };
    EXPECT_EQ(errorOfNextShot(), 0);
    // The pot must succeed, or there would be no streak for the next check to measure.
    ASSERT_TRUE(table.PlayTurn().isTargetPotted);
    EXPECT_GT(errorOfNextShot(), 0);
    table.Pot("");
    EXPECT_EQ(seat.aiBehaviour->currentCoinStreak, 0);
}

// Ranges with equal ends fix the size of each error and leave only its sign to chance, hence the
// absolute values.
TEST(ComputerSeat, ErrorsGrowWithTheStreakAndTheDistance) {
    ComputerTable table({}, Medium(), Medium());
    WaitForChoice(table);
    ai::AIShot shot = table.Seat(0).AimAction().aiShot;
    shot.strikerPos = {0, -3.6f};
    shot.power = 0.95f;
    auto error = base::FromJson<ai::ErrorForShot>(R"({
        "isAngleError": true, "angleErrorRange": [2, 2], "coinStreak": 2, "isAngleErrorIncreaseOnCoinStreak": true,
        "angleErrorIncreasePercentage": 50, "angleRangeInfos": [{"angleRange": [0, 180], "angleErrorRange": [9, 9]}],
        "errorMultiplier": 3, "coinToHoleDistanceErrorCurve": [[0, 0.5]],
        "isPowerError": true, "powerErrorRange": [2, 2], "fullPowerRange": [[0.7, 0.7]],
        "isPositionError": true, "positionError": [0.5, 0.5]})");
    const auto miss = [&](int streak) { return std::abs(error.GetAngleWithError(shot, streak) - shot.angle); };
    // The streak counts from its threshold of 2, adding half of the base error per coin: 2 at a
    // streak of 1, 2 x 1.5 = 3 at two and 2 x 2 = 4 at three. The growth is linear; compounding
    // would give 4.5.
    EXPECT_NEAR(miss(1), 2, 1e-3);
    EXPECT_NEAR(miss(2), 3, 1e-3);
    EXPECT_NEAR(miss(3), 4, 1e-3);
    // The checks above need both switches off, so that only the plain range counts.
    error.isShotAngleRangeEnabled = error.isCoinHoleDistanceCurveEnabled = true;
    EXPECT_NEAR(miss(3), 18, 1e-3);

    // An error of 2 exceeds the whole range of power, so 0.95 ends either at the upper limit of 1
    // or at the given minimum of 0.08.
    EXPECT_THAT(error.GetPowerWithError(shot, 0.08f, 0), testing::AnyOf(0.08f, 1.0f));
    error.fullPowerShotPossibility = 100;
    EXPECT_EQ(error.GetPowerWithError(shot, 0.08f, 0), 0.7f);
    // The position error is a share of half the baseline: 0.5 x 2.95 = 1.475, which is 5.9 / 4.
    EXPECT_NEAR(std::abs(error.GetStrikerPosWithError(shot, *table.Seat(0).striker, 0).x), 5.9 / 4, 1e-3);

    // A spot beyond the baseline's end is free, but the striker would stop at the end, on this coin.
    table.KeepOnly({{2.5f, -3.6f}});
    // To the right, 1.8 + 1.475 = 3.275 would be cut to 2.95, only 0.45 from the coin. That leaves
    // 1.8 - 1.475 = 0.325 on the left.
    shot.strikerPos = {1.8f, -3.6f};
    // The side is drawn at random, so one draw could be right by luck.
    for (int draw = 0; draw < 8; ++draw)
        EXPECT_NEAR(error.GetStrikerPosWithError(shot, *table.Seat(0).striker, 0).x, 1.8 - 5.9 / 4, 1e-3);
}

TEST(ComputerSeat, ASearchDoesNotOutliveItsTurn) {
    ComputerTable table({}, Medium(), Medium());
    table.WaitUntil([&] { return table.Seat(0).aimBot->IsSearching(); });
    table.Seat(0).OnTimeOver();
    WaitForChoice(table, 1);
    // Gives a search that was still running time to deliver its shot, which it must not do once
    // the seat has lost the turn.
    table.Wait(1);
    EXPECT_FALSE(table.Seat(0).AimAction().aiShot.coin);
}

TEST(ComputerSeat, TheQuickShotIsOnlyForAnUnplayedShotOnTurn) {
    ComputerTable table({}, Medium(), Medium());
    WaitForChoice(table);
    table.Seat(1).StopAllCoAndPlayShot(0);
    table.Step(5);
    EXPECT_FALSE(IsPlayed(table));
    table.Seat(0).StopAllCoAndPlayShot(1);
    EXPECT_TRUE(IsPlayed(table));

    table.Wait(0.1);
    // The position is compared with no step in between, so a difference could only come from the
    // second call.
    const Vec2 underWay = table.Seat(0).striker->gameObject.Position();
    table.Seat(0).StopAllCoAndPlayShot(1);
    EXPECT_EQ(table.Seat(0).striker->gameObject.Position(), underWay);
}

TEST(ComputerSeat, WithNothingToShootAtItsTurnStillEnds) {
    ComputerTable table({.variant = CarromGame::DISC_POOL}, Medium(), Medium());
    table.KeepOnly({});
    EXPECT_FALSE(table.PlayTurn().isPlayed);
    ASSERT_EQ(table.SeatOnTurn(), 1);

    // A resumed turn has no timer.
    table.controller->StopTimer();
    table.Seat(1).OnTurnResume(10);
    // With the timer stopped, only the seat itself can hand the turn back.
    EXPECT_TRUE(table.WaitUntil([&] { return table.SeatOnTurn() == 0; }, 2));
}

TEST(ComputerSeat, AResumedTurnWhoseShotWasPlayedEndsAtOnceAndLeavesItsPucksShining) {
    ComputerTable table({}, Medium(), Medium());
    support::SinkPieces("");
    table.Seat(0).OnTurnResume(10);
    EXPECT_EQ(table.SeatOnTurn(), 1);
    EXPECT_TRUE(support::IsShining(table.Team(0).coinType));
}

TEST(ComputerProfiles, AreFoundByIndexAndRankAndCoverEveryShot) {
    const AIProfiles& registry = AIProfiles::Get();
    // Returns the address, so the checks ask for the same profile and not merely an equal one. The
    // key's type matters: an int is an index held within 0 to 8, while a float is a rank from 0 to
    // 1, so 0.5 lands on 0.5 x 8 = 4.
    const auto bot = [&](auto key) { return &registry.GetAIBehaviourProfile(key); };
    EXPECT_EQ(bot(-5), bot(0));
    EXPECT_EQ(bot(99), bot(8));
    EXPECT_EQ(bot(0.0f), bot(0));
    EXPECT_EQ(bot(0.5f), bot(4));
    EXPECT_EQ(bot(1.0f), bot(8));
    for (const auto& profile : registry.aiProfilesForOnlineBots) {
        for (int type = 1; type <= static_cast<int>(ai::AIShotType::JUST_HIT_MY_COIN_WITH_REBOUNCE); ++type) {
            EXPECT_GT(profile->GetShotPriority(ai::AIShotType(type)), 0);
            // Fatal, because the next line reads through the result.
            ASSERT_TRUE(profile->GetErrorForShot(ai::AIShotType(type)));
            EXPECT_GT(profile->GetErrorForShot(ai::AIShotType(type))->coinStreak, 0);
        }
    }
}

}  // namespace

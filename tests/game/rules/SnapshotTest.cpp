/*
 * Checks that a match can be written to text at any moment, read back and played on as if nothing
 * had happened. The helpers take a snapshot through its JSON and reduce it to a comparable string,
 * and the tests hold a restored match against one that simply went on. Faulty snapshots must be
 * refused without leaving half a match behind. The seeded matches at the end restore before every
 * shot, so a small loss in one restore would carry into all later ones.
 */
#include "game/board/Carrom.h"
#include "game/core/Values.h"
#include "game/core/data/DataManager.h"
#include "game/rules/seats/BasePlayer.h"
#include "game/rules/seats/PlayerTeam.h"
#include "game/rules/snapshot/RejoinGameData.h"
#include "game/rules/variants/FreeStyleCarromGame.h"
#include "support/MatchTable.h"

namespace game::rules {
namespace {

using core::CarromGame;
using core::GameMode;
using core::GameType;
using support::IsShining;
using support::MatchTable;
using Record = FreeStyleCarromGameRejoinData;

/// Through its text, as it is stored and sent.
GameData Snapshot(const MatchTable& table) {
    return base::FromJson<GameData>(base::ToJson(table.Variant().GetRejoinGameData()));
}

/// All that a snapshot says about the match but the clock and where the potted coins lie.
std::string StateOf(const MatchTable& table) {
    // The match record is JSON text inside the JSON of `GameData`, hence the second parse. Writing
    // it out again makes two states comparable as strings, and a failed comparison prints both in
    // full.
    auto record = base::FromJson<Record>(Snapshot(table).rejoinGameData);
    record.turnData.currentPlayerTurnRemainingTime = 0;
    for (CoinData& coin : record.carromGameData.coinDatas) {
        // A coin that stopped against a cushion lies off the grid to which a restore rounds. The sum clears a -0.
        coin.position = coin.isPocketed ? Vec2(0) : core::RoundValueHelper::GetRoundedValue(coin.position) + Vec2(0);
    }
    return base::ToJson(record);
}

TEST(Snapshot, PlayGoesOnAlikeWhetherItWasTakenBeforeOrAfterTheJudgement) {
    const std::vector<std::tuple<CarromGame, const char*, const char*>> cases{
        {CarromGame::BLACK_AND_WHITE, "ww", "Swb"},
        {CarromGame::BLACK_AND_WHITE, "w", "Q"},
        {CarromGame::BLACK_AND_WHITE, "-", "Q"},
        {CarromGame::BLACK_AND_WHITE, "w,Q", "wo"},
        {CarromGame::DISC_POOL, "ww", "Sw"},
        {CarromGame::DISC_POOL, "-", "b"},
        {CarromGame::FREE_STYLE, "wwwbbb,-,wwwbb", "b"},
        {CarromGame::FREE_STYLE, "Q", "w"},
    };
    for (const auto& [variant, history, shot] : cases) {
        SCOPED_TRACE(fmt::format("{} then {}", history, shot));
        MatchTable table({.variant = variant, .coinCount = 6});
        table.Play(history);
        // Sinks the pieces but leaves the shot unjudged, so the first snapshot holds a played turn
        // with its result still open.
        support::SinkPieces(shot);
        const GameData unjudged = Snapshot(table);
        // As online, where the turn changes only when every client has judged the shot.
        table.controller->currentPlayer->BasePlayer::TurnOver();
        // The qualified call above skips any override of `TurnOver`. The shot is judged here, but
        // the turn has not yet passed on; the next two calls do that.
        const GameData judged = Snapshot(table);
        table.Variant().OnTurnEnd();
        table.Variant().StartNextTurn();
        table.Wait(2.1);
        // Taken from the match that was never restored, and before the loop, because the first
        // restore replaces that match.
        const std::string expected = StateOf(table);

        for (const GameData& snapshot : {unjudged, judged}) {
            ASSERT_TRUE(table.Restore(snapshot));
            table.Wait(2.1);
            EXPECT_EQ(StateOf(table), expected);
            // Six coins of each colour make 12 pieces in disc pool; the other two variants add the
            // queen.
            EXPECT_EQ(table.CountPieces(), variant == CarromGame::DISC_POOL ? 12 : 13);
        }
    }
}

TEST(Snapshot, APendingCoverSurvivesTwoRestoresAndItsSeatBeingEmpty) {
    for (const auto& setup : {support::MatchSetup{.variant = CarromGame::FREE_STYLE},
                              support::MatchSetup{.gameType = GameType::TwoVsTwo, .gameMode = GameMode::ONLINE}}) {
        MatchTable table(setup);
        table.Play("w,Q");
        if (setup.gameType == GameType::TwoVsTwo) table.Vacate(0);
        ASSERT_TRUE(table.Restore(Snapshot(table)));
        // The second snapshot comes from the restored match. A pending cover that was read but not
        // written again would be lost here.
        ASSERT_TRUE(table.Restore(Snapshot(table)));
        table.Pot("w");
        EXPECT_TRUE(table.Team(0).isKingCoverDoneByTeam);
    }
}

TEST(Snapshot, TheTurnResumesWithTheTimeThatWasLeft) {
    MatchTable table;
    table.Wait(5);
    const float remaining = table.controller->GetRemainingTime();
    ASSERT_TRUE(table.Restore(Snapshot(table)));
    EXPECT_NEAR(table.controller->GetRemainingTime(), remaining, 0.05);

    // This snapshot falls into the opening delay, when no turn has begun, so the whole turn time
    // must be left.
    table.StartMatch();
    ASSERT_TRUE(table.Restore(Snapshot(table)));
    EXPECT_NEAR(table.controller->GetRemainingTime(), table.Team(0).totalPlayerTime, 0.05) << "before the first turn";
}

TEST(Snapshot, AResumedTurnWhoseShotWasPlayedEndsAtOnceAndLeavesItsPucksShining) {
    MatchTable table;
    support::SinkPieces("");
    ASSERT_TRUE(table.Restore(Snapshot(table)));
    // No time passes after the restore, so the turn must have ended within it and not in a later
    // frame.
    EXPECT_FALSE(table.controller->players.front()->isMyTurn);
    EXPECT_TRUE(IsShining(table.Team(0).coinType));
}

TEST(Snapshot, TheResultIsTheReaders) {
    MatchTable table({.gameType = GameType::TwoVsTwo});
    EXPECT_FALSE(Snapshot(table).isGameOver);
    table.Manager().ForceWin();
    EXPECT_TRUE(Snapshot(table).isGameOver);
    // `isMeWin` is answered for the team passed in. Without one it stays false here, although the
    // first team has won.
    EXPECT_FALSE(Snapshot(table).isMeWin);
    EXPECT_TRUE(table.Variant().GetRejoinGameData(&table.Team(0)).isMeWin);
    EXPECT_FALSE(table.Variant().GetRejoinGameData(&table.Team(1)).isMeWin);
}

TEST(Snapshot, AFaultyOneChangesNothingAndDropsTheSavedMatch) {
    MatchTable table({.variant = CarromGame::FREE_STYLE, .gameMode = GameMode::OFFLINE_AI});
    table.Play("wb,-");
    const GameData sound = Snapshot(table);
    // Each fault goes into a fresh copy of the sound record, so a refusal can be traced to that
    // fault alone. The outer fields stay as they were.
    const auto with = [&](void (*spoil)(Record&)) {
        auto record = base::FromJson<Record>(sound.rejoinGameData);
        spoil(record);
        GameData spoilt = sound;
        spoilt.rejoinGameData = base::ToJson(record);
        return spoilt;
    };
    const auto expectRefused = [&](std::string_view fault, const GameData& snapshot) {
        SCOPED_TRACE(fault);
        // Both marks are set back before each restore. Otherwise the first refusal would have
        // cleared the saved match and left for the menu on behalf of all that follow.
        core::DataManager::Instance->OnlineAIGameData = "saved";
        table.controller->hasLeftForMenu = false;
        EXPECT_FALSE(table.Restore(snapshot));
        EXPECT_TRUE(table.controller->hasLeftForMenu);
        EXPECT_EQ(core::DataManager::Instance->OnlineAIGameData.Get(), "");
        EXPECT_TRUE(board::Carrom::Instance->coins.empty());
        EXPECT_EQ(table.Manager().coinCount, 0);
    };
    GameData outer = sound;
    outer.rejoinGameData = "{";
    expectRefused("text", outer);
    outer = sound;
    // The outer game type now contradicts the record, which still sits unchanged inside.
    outer.gameType = GameType::TwoVsTwo;
    expectRefused("game type", outer);
    expectRefused("mode", with([](Record& r) { r.currentFreeStyleMode = core::FreeStyleMode{7}; }));
    expectRefused("coin count", with([](Record& r) { r.carromGameData.coinCount = 40; }));
    expectRefused("rotation", with([](Record& r) { r.carromGameData.coinRotation = -1; }));
    expectRefused("missing coin", with([](Record& r) { r.carromGameData.coinDatas.resize(3); }));
    expectRefused("position", with([](Record& r) { r.carromGameData.coinDatas[0].position.x = 1e30f; }));
    expectRefused("unknown coin", with([](Record& r) { r.carromGameData.shotInfo.pocketedCoins = {99}; }));
    // After "wb,-" the first team holds the potted coins, so copying its list gives each of them
    // two holders.
    expectRefused("coin held twice", with([](Record& r) { r.teamDatas[1].coinIds = r.teamDatas[0].coinIds; }));
    expectRefused("held coin in play", with([](Record& r) { r.teamDatas[1].coinIds = {0}; }));
    // The queen was never potted in this history, so no team can be waiting to cover her.
    expectRefused("cover of a queen in play", with([](Record& r) { r.teamDatas[0].isTeamCoveringQueen = {true}; }));
    expectRefused("one team", with([](Record& r) { r.teamDatas.pop_back(); }));
    expectRefused("one colour", with([](Record& r) { r.teamDatas[1].coinType = core::CoinType::A; }));
    expectRefused("side", with([](Record& r) { r.teamDatas[1].sideId = {9}; }));
    expectRefused("seat on turn", with([](Record& r) { r.turnData.currentPlayerTurnId = 5; }));
    // This fault lies outside the snapshot, in the stored room id, so the sound snapshot itself
    // must be refused. With the id back at 0 the same snapshot is accepted, which shows that the
    // refusals above came from their faults and that a refusal does not block a later restore.
    core::DataManager::Instance->OnlineMatchRoomId = 99;
    expectRefused("room tier", sound);
    core::DataManager::Instance->OnlineMatchRoomId = 0;
    EXPECT_TRUE(table.Restore(sound));
}

class SeededMatches : public testing::TestWithParam<int> {};

TEST_P(SeededMatches, EndKeepEveryCoinAndRestoreAtEveryTurn) {
    constexpr int kMostShots = 400;
    const int seed = GetParam();
    const auto variant = static_cast<CarromGame>(seed % 3);
    const bool areFour = variant == CarromGame::BLACK_AND_WHITE && seed % 2 == 1;
    // The seed decides everything. Seed 13, for example, gives variant 13 % 3 = 1, 5 + 13 % 8 = 10
    // coins of a colour and two players, since four play only in black and white with an odd seed.
    MatchTable table({.variant = variant,
                      .coinCount = 5 + seed % 8,
                      .gameType = areFour ? GameType::TwoVsTwo : GameType::OneVsOne,
                      .seed = static_cast<std::uint64_t>(seed)});
    // Coarse frames keep hundreds of shots affordable.
    table.frameSeconds = 1.0 / 20;
    const int pieces = table.CountPieces();
    for (int shot = 0; shot < kMostShots && table.controller->IsMatchRunning(); ++shot) {
        const std::string state = StateOf(table);
        ASSERT_TRUE(table.Restore(Snapshot(table))) << state;
        // The restored match must describe itself exactly as before, and the next shot is played
        // on it, not on the original.
        ASSERT_EQ(StateOf(table), state);

        // Wild shots alone would take thousands of turns to finish a match.
        table.Shoot(Random::Value() < 0.3f ? support::PlanWildShot() : support::PlanDecentShot());
        ASSERT_TRUE(table.WaitForAim());
        // Pieces on the board and pieces held must still add up to the opening count, whatever was
        // potted, returned or paid for a foul.
        ASSERT_EQ(table.CountPieces(), pieces) << "after shot " << shot;
    }
    // The loop also ends after `kMostShots`, so this fails if the match found no winner by then.
    EXPECT_NE(table.Winner(), -1);
}

// The range stops at 23. As 3 and 8 share no factor, the 24 seeds give each pairing of a variant
// value with a coin count from 5 to 12 exactly once.
INSTANTIATE_TEST_SUITE_P(AllVariants, SeededMatches, testing::Range(0, 24));

}  // namespace
}  // namespace game::rules

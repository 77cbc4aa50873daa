#include <ranges>

#include <gmock/gmock.h>

#include "game/board/Carrom.h"
#include "game/board/Coin.h"
#include "game/board/result/ShotInfo.h"
#include "game/online/room/LobbySearch.h"
#include "game/online/room/PlayerCard.h"
#include "game/online/seats/PositionSyncher.h"
#include "game/online/seats/ShotMessages.h"
#include "game/rules/modes/BaseGameMode.h"
#include "support/MatchTable.h"

namespace game::online {
namespace {

using board::Carrom;
using testing::ElementsAre;

std::vector<int> IdsOf(const board::ShotInfo::Coins& coins) {
    std::vector<int> ids;
    for (const board::Coin* coin : coins) ids.push_back(coin->id);
    return ids;
}

TEST(LobbySearch, AdvertisesAWindowThatAnEqualOneAccepts) {
    const LobbySearch search{
        .carromGame = core::CarromGame::DISC_POOL, .roomString = 1002, .minRank = 10, .maxRank = 20};
    EXPECT_EQ(search.GetStringForMatchMaking(),
              "C0 = 1 AND C4 = 1 AND C1 = 1002 AND "
              "((C2 > 10 AND C2 < 20) OR (C3 < 20 AND C3 > 10) OR (C2 < 10 AND C3 > 20))");
    EXPECT_EQ(search.RoomProperties(), (NetworkProperties{{"C0", 1}, {"C1", 1002}, {"C2", 11}, {"C3", 19}, {"C4", 1}}));
}

TEST(PeerData, ImpossibleValuesAreRefused) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    EXPECT_TRUE(IsSound(TrajectoryData{.mousePos = {1, -5}, .strikerPos = 0, .power = 1}));
    for (const TrajectoryData& shot : {TrajectoryData{.mousePos = {nan, 0}},
                                       {.mousePos = {0, 1e30f}},
                                       {.strikerPos = -0.1f},
                                       {.strikerPos = nan},
                                       {.power = 1.01f}})
        EXPECT_FALSE(IsSound(shot));
    EXPECT_FALSE(IsSound(TrajectoryAimData{.currentPunAction = PunAction{9}}));

    EXPECT_TRUE(ReadCard(base::ToJson(core::PlayerProfile{.strikerLevel = 3, .fakeBotIndex = -1})));
    for (const core::PlayerProfile& card : {core::PlayerProfile{.playerName = std::string(1000, 'x')},
                                            {.strikerLevel = 2'000'000'000},
                                            {.puckIndex = -1},
                                            {.fakeBotIndex = -2}})
        EXPECT_FALSE(ReadCard(base::ToJson(card)));
    EXPECT_FALSE(ReadCard("{\"strikerLevel\":"));
}

TEST(PositionSyncher, KeepsTheBoardAndTheShotsRecordInStep) {
    support::MatchTable table;
    Carrom& carrom = *Carrom::Instance;
    board::ShotInfo& shot = *table.Variant().shotInfo;
    board::ShotPositionData picture = carrom.GetShotPositionData();
    EXPECT_FALSE(PositionSyncher::SynchData(picture, shot));

    // Two coins went only here, and two others only on the shooter's board.
    support::SinkPieces("bo");
    const auto& last = carrom.coins | std::views::reverse;
    const int potted = last[0]->id;
    const int flown = last[1]->id;
    picture.puckPositionDatas[potted] = {potted, core::Vector(carrom.holes[0]->gameObject.Position()), false};
    picture.puckPositionDatas[flown] = {flown, {9, 0}, false};
    picture.isStrikerPocketed = true;

    EXPECT_TRUE(PositionSyncher::SynchData(picture, shot));
    EXPECT_THAT(IdsOf(shot.pocketedCoins), ElementsAre(potted));
    EXPECT_THAT(IdsOf(shot.outsideCoins), ElementsAre(flown));
    EXPECT_TRUE(shot.isStrikerPocketed);
    EXPECT_EQ(carrom.coins.size(), 17u);
    EXPECT_TRUE(std::ranges::all_of(carrom.coins, [](const board::Coin* coin) { return coin->isActive; }));
    EXPECT_EQ(base::ToJson(carrom.GetShotPositionData()), base::ToJson(picture));
}

TEST(AimAssistTime, LengthensOnlyARunningTurnAndKeepsItsUsedShare) {
    support::MatchTable table;
    rules::BaseGameMode& match = *table.controller;
    for (const auto& [secondsLeft, extra] : {std::pair{5.2f, 3.0f}, {4.8f, 2.0f}}) {
        match.i = 1 - secondsLeft / match.TOTAL_TURN_TIME;
        const float used = match.i;
        match.IncreaseAimAssistTime();
        EXPECT_NEAR(match.GetRemainingTime(), secondsLeft + extra, 1e-3);
        EXPECT_EQ(match.i, used);
    }

    match.StopTimer();
    const float turn = match.TOTAL_TURN_TIME;
    match.IncreaseAimAssistTime();
    EXPECT_EQ(match.TOTAL_TURN_TIME, turn);
    EXPECT_EQ(match.GetRemainingTime(), 0);
}

}  // namespace
}  // namespace game::online

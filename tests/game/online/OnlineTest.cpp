#include <ranges>

#include <gmock/gmock.h>

#include "game/ai/matches/FakeBotManager.h"
#include "game/ai/matches/RankCalculator.h"
#include "game/board/Carrom.h"
#include "game/board/Coin.h"
#include "game/board/result/ShotInfo.h"
#include "game/core/data/DataManager.h"
#include "game/core/login/UserHandler.h"
#include "game/economy/inventory/InventoryManager.h"
#include "game/online/room/LobbySearch.h"
#include "game/online/room/NetworkManager.h"
#include "game/online/room/PlayerCard.h"
#include "game/online/room/PunNetwork.h"
#include "game/online/seats/PositionSyncher.h"
#include "game/online/seats/ShotMessages.h"
#include "game/online/seats/ShotReplay.h"
#include "game/rules/modes/BaseGameMode.h"
#include "support/MatchTable.h"

namespace game::online {
namespace {

using board::Carrom;
using testing::ElementsAre;

// Ids in the collection's own order, so that a test can match them as plain numbers.
std::vector<int> IdsOf(const board::ShotInfo::Coins& coins) {
    std::vector<int> ids;
    for (const board::Coin* coin : coins) ids.push_back(coin->id);
    return ids;
}

/// A room service that is never reached, for what needs one only to exist.
class NoRooms : public engine::Realtime {
public:
    bool Connect(const std::string&) override { return false; }
    void Disconnect() override {}
    Status CurrentStatus() const override { return Status::Disconnected; }
    const std::string& Region() const override { return region; }
    void SetNickname(std::string) override {}
    bool CreateRoom(const std::string&, const engine::RoomOptions&) override { return false; }
    bool JoinRoom(const std::string&) override { return false; }
    bool JoinRandomRoom(const std::string&, int, const std::string&) override { return false; }
    bool LeaveRoom() override { return false; }
    const engine::RoomState& Room() const override { return room; }
    bool IsMaster() const override { return false; }
    bool HandMasterTo(int) override { return false; }
    void SetMyProperties(const NetworkProperties&) override {}
    void SetRoomProperties(const NetworkProperties&) override {}
    void SetRoomOpen(bool) override {}
    void SetRoomVisible(bool) override {}
    NetworkObject& RoomChannel() override { return channel; }
    std::shared_ptr<NetworkObject> Instantiate(const std::string&, engine::Ownership) override { return nullptr; }
    void ClearObjects() override {}

protected:
    std::string region;
    engine::RoomState room;
    NetworkObject channel{*this, 1, "", NetworkObject::kOwnedByRoom};

private:
    // Reports each call as not sent; TwoInARoom overrides this to say the opposite.
    bool SendCall(const NetworkObject&, const std::string&, const std::vector<engine::NetworkValue>&) override {
        return false;
    }
};

/// Ready at once, and leaves the answer to a join to the test.
class AnsweredRooms final : public NoRooms {
public:
    Status CurrentStatus() const override { return Status::Ready; }
    // True means only that the request went out. Whether the room was entered is told later by an
    // event, which the test raises.
    bool JoinRoom(const std::string&) override { return true; }
};

/// A room of two friends or strangers, the second of them at this device. The test speaks for the service.
class TwoInARoom final : public NoRooms {
public:
    TwoInARoom() {
        const std::string card = base::ToJson(core::PlayerProfile{.playerName = "Asha"});
        room.players = {{.number = 1, .properties = {{"ppd", card}}}, {.number = 2, .isLocal = true}};
        room.players[1].properties = {{"ppd", card}};
        // This device is number 2 and the room belongs to number 1, which agrees with IsMaster
        // answering false.
        room.localNumber = 2;
        room.masterNumber = 1;
    }

    Status CurrentStatus() const override { return Status::Ready; }
    bool CreateRoom(const std::string&, const engine::RoomOptions&) override { return true; }
    bool JoinRoom(const std::string&) override { return true; }
    bool JoinRandomRoom(const std::string&, int, const std::string&) override { return true; }

    /// Every player has loaded the match.
    void AllInGameplay() {
        // The state of all players is set before the event is raised. The event names just the
        // first player, so whoever handles it has to find the others' state in the room.
        for (engine::RoomPlayer& player : room.players) player.properties["ps"] = 2;
        onPlayerPropertiesChanged.Raise(room.players[0], {{"ps", 2}});
    }

    using NoRooms::channel;
    using NoRooms::room;

private:
    bool SendCall(const NetworkObject&, const std::string&, const std::vector<engine::NetworkValue>&) override {
        return true;
    }
};

/// Two against two, with the managers that a room's set-up needs.
class RoomOfFour : public testing::Test {
protected:
    // Runs while the fixture is being built. The room service, the other managers and the game
    // type are set before NetworkManager is added, so it can find them from its first moment.
    NetworkManager& SeatManager() {
        table.world.Provide<engine::Realtime>(rooms);
        table.Root().CreateChild("session").Add<core::UserHandler>();
        table.Root().CreateChild("names").Add<ai::FakeBotManager>();
        table.Root().CreateChild("inventory").Add<economy::InventoryManager>();
        table.Root().CreateChild("rank").Add<ai::RankCalculator>();
        support::MatchTable::Manager().gameType = core::GameType::TwoVsTwo;
        return table.Root().CreateChild("network").Add<NetworkManager>();
    }

    NetworkManager& Manager() const { return *NetworkManager::Instance; }
    std::vector<bool> LocalFlags() const {
        std::vector<bool> flags;
        for (const NetworkPlayerData& seat : Manager().playersData) flags.push_back(seat.isLocal);
        return flags;
    }

    support::MatchTable table;
    TwoInARoom rooms;
    // Has to stay below table and rooms: members are initialised in the order of their
    // declaration, and SeatManager uses both.
    NetworkManager& manager = SeatManager();
};

// A local seat is one that this device speaks for: its own player and the computer partnered with
// that player. Among strangers these are seats 1 and 3, among friends seats 2 and 3.
TEST_F(RoomOfFour, AtTheStartEachComputerSeatIsLocalWhereItsPartnerPlays) {
    for (const core::MatchMode mode : {core::MatchMode::NORMAL, core::MatchMode::FRIENDLY_MATCH}) {
        SCOPED_TRACE(base::EnumName(mode));
        support::MatchTable::Manager().matchMode = mode;
        const bool isFriends = mode == core::MatchMode::FRIENDLY_MATCH;
        // The way into the room does not matter here.
        manager.punNetwork->JoinGameForPlayWithFriend("1-2", [](bool) {});
        rooms.channel.Deliver("OnFakeOnlineBotGameStart", {}, 1);
        const std::string card = base::ToJson(core::PlayerProfile{.playerName = "GUEST_1", .fakeBotIndex = -1});
        // The computer with the first player takes the seat that the people leave free: 1 among
        // friends, who sit at 0 and 2, and 2 among strangers, who sit at 0 and 1.
        rooms.channel.Deliver("AddBotProfile", {card, isFriends ? 1 : 2}, 1);
        rooms.channel.Deliver("AddBotProfile", {card, 3}, 2);
        ASSERT_TRUE(std::ranges::all_of(Manager().playersData,
                                        [](const NetworkPlayerData& seat) { return seat.playerProfile.has_value(); }));
        // Seat 3 plays with the second player, who sits at 1 among strangers and at 2 among friends.
        const std::vector<bool> flags =
            isFriends ? std::vector{false, false, true, true} : std::vector{false, true, false, true};
        EXPECT_EQ(LocalFlags(), flags);
        // Both modes share one manager, so the seats are emptied before the next round fills them.
        Manager().playersData.clear();
    }
}

TEST_F(RoomOfFour, ARejoinTellsThePeopleApartAndKeepsTheComputersFlagsAsSent) {
    // RejoinGame is given no room, so the saved name is what it has to go by.
    core::DataManager::Instance->RoomName = "room-of-asha";
    manager.punNetwork->RejoinGame([](bool) {});
    // The order is that of a real return: the room is entered, everyone has loaded, and only then
    // does the seat list arrive.
    rooms.onRoomJoined.Raise();
    rooms.AllInGameplay();

    const core::PlayerProfile card{.playerName = "Asha"};
    // As the first player's device sees the seats: its own, the computer it invented, and two more.
    const std::vector<NetworkPlayerData> sent{
        {.networkID = 1, .isLocal = true, .playerProfile = card},
        {.networkID = 2, .playerProfile = card},
        {.networkID = 1001, .isLocal = true, .isBot = true, .playerProfile = card},
        {.networkID = 1002, .isBot = true, .playerProfile = card}};
    rooms.channel.Deliver("OnNetworPlayerDataRecieved_RPC", {base::ToJson(sent)}, 1);
    // The people's flags are worked out again from their numbers: 1 was sent as local and becomes
    // remote, while 2 is this device and becomes local. The computers 1001 and 1002 keep true and
    // false as sent.
    EXPECT_EQ(LocalFlags(), (std::vector{false, true, true, false}));
}

TEST(ShotReplay, AGlideThatLandsOnItsEndTakesOneMoreStep) {
    support::TestWorld world;
    // An eighth of a second has an exact binary form, and each frame moves the glide by 0.25. Four
    // steps therefore add up to exactly 1, which is the case under test; an inexact step might
    // miss the end by a rounding error.
    world.frameSeconds = 0.125;
    world.Step();
    std::vector<float> shown;
    const RoutineHandle glide =
        world.Root().Spawn<engine::Component>().StartCoroutine(Glide([&](float t) { shown.push_back(t); }));
    // Ten steps are more than the five values need, so the check below also shows that the glide
    // stops by itself.
    world.Step(10);
    EXPECT_THAT(shown, ElementsAre(0.25f, 0.5f, 0.75f, 1, 1));
    EXPECT_FALSE(glide.IsRunning());
}

// The filter takes a room whose lower or upper end lies inside the searched window, or whose
// window encloses it. A room from 5 to 30 matches a search from 10 to 20 by the last clause alone.
TEST(LobbySearch, AdvertisesAWindowThatAnEqualOneAccepts) {
    const LobbySearch search{
        .carromGame = core::CarromGame::DISC_POOL, .roomString = 1002, .minRank = 10, .maxRank = 20};
    EXPECT_EQ(search.GetStringForMatchMaking(),
              "C0 = 1 AND C4 = 1 AND C1 = 1002 AND "
              "((C2 > 10 AND C2 < 20) OR (C3 < 20 AND C3 > 10) OR (C2 < 10 AND C3 > 20))");
    // The ends go out one step inwards, as 11 and 19, because the filter compares strictly.
    // Advertised as 10 and 20, the window would fail all three clauses of an equal search: 10 >
    // 10, 20 < 20 and 10 < 10 are all false.
    EXPECT_EQ(search.RoomProperties(), (NetworkProperties{{"C0", 1}, {"C1", 1002}, {"C2", 11}, {"C3", 19}, {"C4", 1}}));
}

// Numbers from a peer are checked before use. The accepted shot sits on two limits, striker
// position 0 and power 1, and the refused ones lie just beyond them or are no usable number.
TEST(PeerData, ImpossibleValuesAreRefused) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    EXPECT_TRUE(IsSound(TrajectoryData{.mousePos = {1, -5}, .strikerPos = 0, .power = 1}));
    // NaN compares false with everything, so a check that only asks whether a value is too small
    // or too large would let it through. 1e30 is finite and needs a real limit.
    for (const TrajectoryData& shot : {TrajectoryData{.mousePos = {nan, 0}},
                                       {.mousePos = {0, 1e30f}},
                                       {.strikerPos = -0.1f},
                                       {.strikerPos = nan},
                                       {.power = 1.01f}})
        EXPECT_FALSE(IsSound(shot));
    // An enum can hold a number that none of its names has, and such an action must be refused as
    // well.
    EXPECT_FALSE(IsSound(TrajectoryAimData{.currentPunAction = PunAction{9}}));

    EXPECT_TRUE(ReadCard(base::ToJson(core::PlayerProfile{.strikerLevel = 3, .fakeBotIndex = -1})));
    // Two thousand million still fits a 32-bit int, so the level parses and only a range check can
    // refuse it. For fakeBotIndex the limit lies between -1, accepted above, and -2.
    for (const core::PlayerProfile& card : {core::PlayerProfile{.playerName = std::string(1000, 'x')},
                                            {.strikerLevel = 2'000'000'000},
                                            {.puckIndex = -1},
                                            {.fakeBotIndex = -2}})
        EXPECT_FALSE(ReadCard(base::ToJson(card)));
    // Text that breaks off gives an empty result, just as a bad value does.
    EXPECT_FALSE(ReadCard("{\"strikerLevel\":"));
}

TEST(PeerData, AnOpponentsNameShowsWithoutWhatWouldHideOrTurnIt) {
    // Calling value() throws if the card is refused, so a name must be cleaned and not rejected.
    const auto shown = [](std::string name) {
        return ReadCard(base::ToJson(core::PlayerProfile{.playerName = std::move(name), .fakeBotIndex = -1}))
            .value()
            .playerName;
    };
    // U+202E would make the text after it run from right to left.
    EXPECT_EQ(shown("Ann\u202ELIVE"), "AnnLIVE");
    // Zero-width spaces alone would leave a blank name, so the fallback takes over once nothing
    // visible remains.
    EXPECT_EQ(shown("\u200B\u200B\u200B"), "GUEST");
    EXPECT_EQ(shown("\u2067\u0085"), "GUEST");
    // Accented letters and emoji are visible and must stay as they are.
    EXPECT_EQ(shown("Zoë \U0001F600"), "Zoë \U0001F600");
}

TEST(PositionSyncher, KeepsTheBoardAndTheShotsRecordInStep) {
    support::MatchTable table;
    Carrom& carrom = *Carrom::Instance;
    board::ShotInfo& shot = *table.Variant().shotInfo;
    // Taken while all pieces are still on the board; it is edited below to become the shooter's
    // view. Applying it unchanged reports false, as there is nothing to correct.
    board::ShotPositionData picture = carrom.GetShotPositionData();
    EXPECT_FALSE(PositionSyncher::SynchData(picture, shot));

    // Two coins went only here, and two others only on the shooter's board.
    support::SinkPieces("bo");
    // Chosen after the sinking, from the coins that are left, so these two differ from the two
    // that went here.
    const auto last = carrom.coins.rbegin();
    const int potted = last[0]->id;
    const int flown = last[1]->id;
    // The place tells the two fates apart: an inactive coin at a hole counts as pocketed, one at
    // {9, 0} as having left the board.
    picture.puckPositionDatas[potted] = {potted, core::Vector(carrom.holes[0]->gameObject.Position()), false};
    picture.puckPositionDatas[flown] = {flown, {9, 0}, false};
    picture.isStrikerPocketed = true;

    EXPECT_TRUE(PositionSyncher::SynchData(picture, shot));
    // The two coins sunk here must be gone from the record too, or they would still count for this
    // shot.
    EXPECT_THAT(IdsOf(shot.pocketedCoins), ElementsAre(potted));
    EXPECT_THAT(IdsOf(shot.outsideCoins), ElementsAre(flown));
    EXPECT_TRUE(shot.isStrikerPocketed);
    // The sunk two come back and two others go, so 17 of the 19 remain.
    EXPECT_EQ(carrom.coins.size(), 17u);
    EXPECT_TRUE(std::ranges::all_of(carrom.coins, [](const board::Coin* coin) { return coin->isActive; }));
    // The text form compares each piece's id, place and state at once.
    EXPECT_EQ(base::ToJson(carrom.GetShotPositionData()), base::ToJson(picture));
}

// The turn passes when everyone who counts has voted and all votes name the same event. Two
// against two counts the connected people and leaves out computers, while one against one needs
// two votes whatever the seats say.
TEST(NetworkManager, EveryoneWhoIsThereVotesAndAllAlike) {
    using enum TurnOverEventType;
    support::MatchTable table;
    NoRooms rooms;
    table.world.Provide<engine::Realtime>(rooms);
    NetworkManager& manager = table.Root().CreateChild("network").Add<NetworkManager>();
    const NetworkPlayerData person{};
    const NetworkPlayerData computer{.isBot = true};
    const NetworkPlayerData away{.isConnected = false};
    struct Case {
        core::GameType gameType;
        std::vector<NetworkPlayerData> seats;
        std::vector<PlayerTurnOverReadyState> votes;
        bool isReady;
    };
    const Case cases[]{
        // An opponent who has left still counts in one against one: the match waits for the return.
        {core::GameType::OneVsOne, {person}, {{1, SHOT_OVER}}, false},
        {core::GameType::OneVsOne, {person, person}, {{1, SHOT_OVER}, {2, TIME_OVER}}, false},
        {core::GameType::OneVsOne, {person, person}, {{1, TIME_OVER}, {2, TIME_OVER}}, true},
        // A second vote replaces the first.
        {core::GameType::OneVsOne, {person, person}, {{1, SHOT_OVER}, {2, TIME_OVER}, {2, SHOT_OVER}}, true},
        {core::GameType::OneVsOne, {person, person}, {{1, SHOT_OVER}, {1, SHOT_OVER}}, false},
        {core::GameType::TwoVsTwo, {person, person, computer, computer}, {{1, SHOT_OVER}}, false},
        {core::GameType::TwoVsTwo, {person, away, computer, computer}, {{1, SHOT_OVER}}, true},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(&each - cases);
        support::MatchTable::Manager().gameType = each.gameType;
        manager.playersData = each.seats;
        // One manager serves all the cases, so votes left from the last one would count in the
        // next.
        manager.ResetTurnOverReadyState();
        for (const PlayerTurnOverReadyState& vote : each.votes) manager.AddPlayerTurnOverReadyState(vote);
        EXPECT_EQ(manager.ArePlayersReadyToTurnOver(), each.isReady);
    }

    // A rematch needs exactly one request from each person who is there.
    support::MatchTable::Manager().gameType = core::GameType::TwoVsTwo;
    manager.playersData = {person, person, computer, computer};
    std::vector<bool> answers;
    // Requests add up over the loop. The repeat from 1 is not counted again, 2 completes the pair,
    // and 3 makes three requests for two people, which is no longer an exact match.
    for (const int requester : {1, 1, 2, 3}) {
        manager.AddPlayerPlayAgainReadyState(requester);
        answers.push_back(manager.ArePlayersReadyToPlayAgain());
    }
    EXPECT_THAT(answers, ElementsAre(false, false, true, false));
}

TEST(PunNetwork, GivesUpARejoinThatTheRoomRefusesForTwentySeconds) {
    support::MatchTable table;
    AnsweredRooms rooms;
    table.world.Provide<engine::Realtime>(rooms);
    table.Root().CreateChild("session").Add<core::UserHandler>();
    NetworkManager& manager = table.Root().CreateChild("network").Add<NetworkManager>();
    core::DataManager::Instance->RoomName = "room-of-asha";
    std::vector<bool> entries;
    int attempts = 0;
    // No frame passes here, so the refusals are counted and not timed. The limit of 100 ends the
    // loop if the rejoin is never given up.
    while (entries.empty() && attempts < 100) {
        // Collecting the answers shows that the callback runs once, at the twentieth refusal, and
        // stays silent before.
        manager.punNetwork->RejoinGame([&](bool isEntered) { entries.push_back(isEntered); });
        // Odd attempts fail with StillMember and even ones with Full, so both errors must feed the
        // same count.
        rooms.onJoinRoomFailed.Raise(++attempts % 2 ? engine::RoomError::StillMember : engine::RoomError::Full);
    }
    EXPECT_EQ(attempts, 20);
    EXPECT_THAT(entries, ElementsAre(false));
    // With the name cleared there is no room left to return to.
    EXPECT_EQ(core::DataManager::Instance->RoomName.Get(), "");
}

TEST(AimAssistTime, LengthensOnlyARunningTurnAndKeepsItsUsedShare) {
    support::MatchTable table;
    rules::BaseGameMode& match = *table.controller;
    // With 5.2 seconds left the turn gains 3, with 4.8 only 2, so the step lies between these
    // values.
    for (const auto& [secondsLeft, extra] : {std::pair{5.2f, 3.0f}, {4.8f, 2.0f}}) {
        // The field i is the share of the turn already used. The second round reads the length
        // that the first one has already stretched.
        match.i = 1 - secondsLeft / match.TOTAL_TURN_TIME;
        const float used = match.i;
        match.IncreaseAimAssistTime();
        EXPECT_NEAR(match.GetRemainingTime(), secondsLeft + extra, 1e-3);
        // The share must not move, so the gain has to come from a longer turn: going from 5.2 to
        // 8.2 seconds stretches the total by 8.2 / 5.2.
        EXPECT_EQ(match.i, used);
    }

    // Once the timer is stopped there is no turn to lengthen, and asking must not leave a longer
    // one for later.
    match.StopTimer();
    const float turn = match.TOTAL_TURN_TIME;
    match.IncreaseAimAssistTime();
    EXPECT_EQ(match.TOTAL_TURN_TIME, turn);
    EXPECT_EQ(match.GetRemainingTime(), 0);
}

}  // namespace
}  // namespace game::online

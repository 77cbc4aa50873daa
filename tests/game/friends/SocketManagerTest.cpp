/*
 * Plays the server's part towards the friends client and checks what the client sends and
 * remembers. A fake socket records each outgoing message and raises incoming events, while
 * SocketManager sits between it and UserHandler. UserHandler holds the state they share: the
 * friend ids, the list of friends online and the stored challenge, which the tests set and read
 * directly. The tests cover registration on connecting, presence, the checks on a challenge and
 * the messages that offer or answer one.
 */
#include <gmock/gmock.h>

#include "engine/services/FriendsSocket.h"
#include "game/core/EventManager.h"
#include "game/core/configuration/RoomManager.h"
#include "game/core/data/DataManager.h"
#include "game/core/login/UserHandler.h"
#include "game/core/match/GameManager.h"
#include "game/friends/SocketManager.h"
#include "support/TestWorld.h"

namespace game::friends {
namespace {

using core::UserHandler;
using testing::ElementsAre;

/// Keeps what is sent, and hands the test the server's side.
class FakeFriendsSocket final : public engine::FriendsSocket {
public:
    void Connect() override { isWanted = true; }
    void Close() override { isWanted = false; }
    bool IsConnected() const override { return isWanted; }
    // Records the message even while closed, so an empty list proves that the manager itself held
    // back.
    void Emit(const std::string& event, const std::string& json) override { sent.push_back(event + " " + json); }

    void Hear(const std::string& event, const std::string& json = {}) const { Raise(event, json); }

    bool isWanted = false;
    std::vector<std::string> sent;
};

class FriendsSocketClient : public testing::Test {
protected:
    void SetUp() override {
        // The fake is in place before any manager exists, so whenever SocketManager looks for a
        // connection, it finds this one.
        table.world.Provide<engine::FriendsSocket>(socket);
        GameObject& root = table.Root();
        root.CreateChild({}).Add<core::DataManager>();
        root.CreateChild({}).Add<core::RoomManager>();
        root.CreateChild({}).Add<core::GameManager>();
        root.CreateChild({}).Add<UserHandler>();
        manager = root.CreateChild({}).Add<SocketManager>();
        // The Instance pointers below are used only after this step, once all the managers have
        // been added.
        table.Step();
        core::DataManager::Instance->playerData.facebookId = "1111";
        core::DataManager::Instance->playerData.SetPlayerName("Asha");
        UserHandler& session = *UserHandler::Instance;
        session.facebookFriends = {{.FacebookID = "2222", .FacebookName = "Bimal"},
                                   {.FacebookID = "3333", .FacebookName = "Chitra"}};
        // Registration sends these ids: the first test shortens this list alone, and the message
        // follows.
        session.friendIds = {"2222", "3333"};
        core::EventManager::onFriendStatusFetched.Add(manager, [this] { ++statusEvents; });
    }

    const std::vector<std::string>& Online() const { return UserHandler::Instance->onlineFriendIds.friends; }

    support::TestWorld table;
    FakeFriendsSocket socket;
    Ref<SocketManager> manager;
    int statusEvents = 0;
};

// Five connect events lead to three messages. The first event comes before Connect was called, and
// the last finds no friends. The ids are read anew each time, so the fourth event names one
// friend.
TEST_F(FriendsSocketClient, RegisterOnEveryConnectionOnlyOnceConnectedAndWithFriends) {
    socket.Hear("connect");
    EXPECT_TRUE(socket.sent.empty());
    manager->Connect();
    socket.Hear("connect");
    socket.Hear("connect");
    UserHandler::Instance->friendIds = {"2222"};
    socket.Hear("connect");
    UserHandler::Instance->friendIds.clear();
    socket.Hear("connect");
    const std::string both = R"(addUser {"facebookId":"1111","friendIds":"2222,3333","playerName":"Asha"})";
    EXPECT_THAT(socket.sent,
                ElementsAre(both, both, R"(addUser {"facebookId":"1111","friendIds":"2222","playerName":"Asha"})"));
}

TEST_F(FriendsSocketClient, PresenceFollowsTheServerButOnlyForFriends) {
    socket.Hear("onGetOnlineFriends", R"({"friends":["2222","9999"]})");
    EXPECT_THAT(Online(), ElementsAre("2222"));
    socket.Hear("onFriendOnline", R"({"id":"3333"})");
    // Hearing the same friend twice must not list the id twice.
    socket.Hear("onFriendOnline", R"({"id":"3333"})");
    socket.Hear("onFriendOnline", R"({"id":"9999"})");
    // A message without an id must leave the list as it is.
    socket.Hear("onFriendOnline", R"({"nobody":1})");
    EXPECT_THAT(Online(), ElementsAre("2222", "3333"));
    socket.Hear("onFriendOffline", R"({"id":"2222"})");
    socket.Hear("onFriendOffline", R"({"id":"2222"})");
    EXPECT_THAT(Online(), ElementsAre("3333"));
    socket.Hear("onGetOnlineFriends", R"({"friends":[]})");
    EXPECT_TRUE(Online().empty());
    // Eight messages were heard, but the status event was raised for fewer of them.
    EXPECT_EQ(statusEvents, 6);
}

TEST_F(FriendsSocketClient, AChallengeNeedsAFriendAndATierVariantAndTypeThatExist) {
    // Tiers count from 0, so the number of rooms is itself the first index out of range.
    const int tiers = static_cast<int>(core::RoomManager::Instance->rooms.size());
    const ChallengerModel sound{.challenger = "2222", .receiver = "1111", .roomName = "22221111", .gameType = 2};
    EXPECT_TRUE(SocketManager::IsPlayable(sound));
    // The player may be the one who challenges, and a room name need not be given.
    EXPECT_TRUE(SocketManager::IsPlayable({.challenger = "1111", .receiver = "3333", .gameMode = 2, .gameType = 1}));
    for (const ChallengerModel& wrong : {ChallengerModel{.challenger = "9999"},
                                         {.receiver = "4444"},
                                         {.roomIndex = -1},
                                         {.roomIndex = tiers},
                                         {.gameMode = 3},
                                         {.gameType = 0},
                                         {.gameType = 3}}) {
        // Only a field that differs from its default is laid over the sound challenge, so one rule
        // is broken at a time. The default is 0 for the tier and the variant but 1 for the type,
        // which lets a type of 0 count as a wrong value.
        ChallengerModel challenge = sound;
        if (!wrong.challenger.empty()) challenge.challenger = wrong.challenger;
        if (!wrong.receiver.empty()) challenge.receiver = wrong.receiver;
        if (wrong.roomIndex != 0) challenge.roomIndex = wrong.roomIndex;
        if (wrong.gameMode != 0) challenge.gameMode = wrong.gameMode;
        if (wrong.gameType != 1) challenge.gameType = wrong.gameType;
        EXPECT_FALSE(SocketManager::IsPlayable(challenge)) << base::ToJson(challenge);
    }
}

TEST_F(FriendsSocketClient, ChallengesAndAnswersNameTheRoomOfTheOneWhoChallenged) {
    // The numbers are the tier, the variant and the type, in that order. The room name is the
    // challenger's id followed by the receiver's.
    manager->SendChallenge("2222", 1, 2, 1);
    // This player challenged first, yet the answer names the friend as challenger and this player
    // as receiver. Only the room name still tells who began, so it is taken from the stored
    // challenge and not rebuilt from the two ids.
    UserHandler::Instance->challengerModel = {.challenger = "1111", .receiver = "2222", .roomName = "11112222"};
    manager->AnswerStoredChallenge(ChallengeResponse::WAITFOR2MINS, 3);
    UserHandler::Instance->challengerModel = {.challenger = "2222", .receiver = "1111", .roomName = "22221111"};
    manager->AnswerStoredChallenge(ChallengeResponse::ACCEPTED, 0);
    EXPECT_THAT(socket.sent,
                ElementsAre(R"(sendChallenge {"challenger":"1111","receiver":"2222","roomName":"11112222",)"
                            R"("roomIndex":1,"gameMode":2,"gameType":1,"fName":"Asha"})",
                            R"(manageChallenge {"challenger":"2222","receiver":"1111","res":2,"roomName":"11112222",)"
                            R"("roomIndex":3,"gameMode":0,"gameType":1})",
                            R"(manageChallenge {"challenger":"2222","receiver":"1111","res":0,"roomName":"22221111",)"
                            R"("roomIndex":0,"gameMode":0,"gameType":1})"));
}

}  // namespace
}  // namespace game::friends

#include "game/friends/SocketManager.h"

#include "engine/scene/Scenes.h"
#include "engine/services/FriendsSocket.h"
#include "game/core/Constants.h"
#include "game/core/EventManager.h"
#include "game/core/configuration/RoomManager.h"
#include "game/core/data/DataManager.h"
#include "game/core/login/UserHandler.h"
#include "game/core/match/GameManager.h"
#include "game/core/views/CommonUIManager.h"
#include "game/friends/ChallengeView.h"
#include "game/friends/FriendOnlineView.h"

namespace game::friends {
namespace {

using core::UserHandler;
using engine::FriendsSocket;

struct Registration {
    std::string facebookId;
    std::string friendIds;
    std::string playerName;
};
BOOST_DESCRIBE_STRUCT(Registration, (), (facebookId, friendIds, playerName))

struct Challenge : ChallengerModel {
    std::string fName;
};
BOOST_DESCRIBE_STRUCT(Challenge, (ChallengerModel), (fName))

struct Answer {
    std::string challenger;
    std::string receiver;
    int res = 0;
    std::string roomName;
    int roomIndex = 0;
    int gameMode = 0;
    int gameType = 1;
};
BOOST_DESCRIBE_STRUCT(Answer, (), (challenger, receiver, res, roomName, roomIndex, gameMode, gameType))

struct Presence {
    std::string id;
};
BOOST_DESCRIBE_STRUCT(Presence, (), (id))

template <class Record>
struct Delivery {
    Record data;
};
BOOST_DESCRIBE_STRUCT(Delivery<ChallengerModel>, (), (data))
BOOST_DESCRIBE_STRUCT(Delivery<ResponseModel>, (), (data))

std::string JoinIds(const std::vector<std::string>& ids) {
    std::string joined;
    for (const std::string& id : ids) joined += (joined.empty() ? "" : ",") + id;
    return joined;
}

const std::string& OwnId() {
    return core::DataManager::Instance->playerData.facebookId;
}

/// Null where the scene has no popups.
friends::ChallengeView* ChallengePopup() {
    const core::CommonUIManager* common = core::CommonUIManager::Instance;
    return common ? common->panelChallengeView.Get() : nullptr;
}

bool IsChallengePopupOpen() {
    const ChallengeView* view = ChallengePopup();
    return view && view->gameObject.IsActiveInHierarchy();
}

}  // namespace

void SocketManager::Start() {
    FriendsSocket& socket = Service<FriendsSocket>();
    socket.On("connect").Add(this, &SocketManager::OnConnect);
    socket.On("onGetOnlineFriends").Add(this, &SocketManager::OnGetOnlineFriends);
    socket.On("onFriendOnline").Add(this, &SocketManager::OnFriendOnline);
    socket.On("onFriendOffline").Add(this, &SocketManager::OnFriendOffline);
    socket.On("onGetChallenge").Add(this, &SocketManager::OnGetChallenge);
    socket.On("onChallengeResponse").Add(this, &SocketManager::OnChallengeResponse);
    socket.On("connect_error").Add(this, [](const std::string&) { Log::Info("Connect Error"); });
    socket.On("connect_timeout").Add(this, [](const std::string&) { Log::Info("connect_timeout"); });
    socket.On("reconnect").Add(this, [](const std::string&) { Log::Info("reconnect"); });
    socket.On("reconnecting").Add(this, [](const std::string&) { Log::Info("reconnecting"); });
}

void SocketManager::Connect() {
    Log::Info("CONNECT CALLED : {}", IsConnected());
    if (!IsConnected()) Service<FriendsSocket>().Connect();
}

bool SocketManager::IsConnected() {
    return Service<FriendsSocket>().IsConnected();
}

void SocketManager::Disconnect() {
    Service<FriendsSocket>().Close();
}

void SocketManager::RegisterUser() {
    const UserHandler& session = *UserHandler::Instance;
    if (session.friendIds.empty() || !IsConnected()) return;
    Service<FriendsSocket>().Emit("addUser", base::ToJson(Registration{
                                                 .facebookId = OwnId(),
                                                 .friendIds = JoinIds(session.friendIds),
                                                 .playerName = core::DataManager::Instance->playerData.playerName(),
                                             }));
}

void SocketManager::SendChallenge(const std::string& friendFacebookId, int roomIndex, int gameMode, int gameType) {
    Challenge challenge;
    challenge.challenger = OwnId();
    challenge.receiver = friendFacebookId;
    challenge.roomName = OwnId() + friendFacebookId;
    challenge.roomIndex = roomIndex;
    challenge.gameMode = gameMode;
    challenge.gameType = gameType;
    challenge.fName = core::DataManager::Instance->playerData.playerName();
    Service<FriendsSocket>().Emit("sendChallenge", base::ToJson(challenge));
}

void SocketManager::ManageChallenge(const std::string& challenger, const std::string& receiver,
                                    ChallengeResponse response, int roomIndex, int gameMode, int gameType) {
    Service<FriendsSocket>().Emit("manageChallenge",
                                  base::ToJson(Answer{.challenger = challenger,
                                                      .receiver = receiver,
                                                      .res = static_cast<int>(response),
                                                      .roomName = UserHandler::Instance->challengerModel.roomName,
                                                      .roomIndex = roomIndex,
                                                      .gameMode = gameMode,
                                                      .gameType = gameType}));
}

void SocketManager::AnswerStoredChallenge(ChallengeResponse response, int roomIndex) {
    const ChallengerModel& stored = UserHandler::Instance->challengerModel;
    const bool isOwn = stored.challenger == OwnId();
    ManageChallenge(isOwn ? stored.receiver : stored.challenger, isOwn ? stored.challenger : stored.receiver, response,
                    roomIndex, stored.gameMode, stored.gameType);
}

bool SocketManager::IsShowPopUp() {
    const int scene = Scenes::Active().buildIndex;
    return core::GameManager::Instance->gameState != core::GameState::MATCHMAKING &&
           (scene == core::Constants::kMenuSceneIndex || scene == core::Constants::kGameplaySceneIndex);
}

bool SocketManager::IsPlayable(const ChallengerModel& challenge) {
    const UserHandler& session = *UserHandler::Instance;
    const bool isOwn = challenge.challenger == OwnId();
    const std::string& other = isOwn ? challenge.receiver : challenge.challenger;
    const std::string& self = isOwn ? challenge.challenger : challenge.receiver;
    const auto& rooms = core::RoomManager::Instance->rooms;
    return self == OwnId() && session.FindFriend(other) && challenge.roomIndex >= 0 &&
           challenge.roomIndex < static_cast<int>(rooms.size()) && challenge.gameMode >= 0 &&
           challenge.gameMode <= static_cast<int>(core::CarromGame::FREE_STYLE) && challenge.gameType >= 1 &&
           challenge.gameType <= 2;
}

void SocketManager::OnConnect(const std::string&) {
    Log::Info("SOCKET CONNECTED");
    RegisterUser();
}

void SocketManager::OnGetOnlineFriends(const std::string& json) {
    auto online = base::TryFromJson<FriendSocketData>(json);
    if (!online) return;
    std::erase_if(online->friends, [](const std::string& id) { return !UserHandler::Instance->FindFriend(id); });
    UserHandler::Instance->onlineFriendIds = std::move(*online);
    core::EventManager::RaiseOnFriendStatusFetched();
}

void SocketManager::OnFriendOnline(const std::string& json) {
    const auto presence = base::TryFromJson<Presence>(json);
    if (!presence || !UserHandler::Instance->FindFriend(presence->id)) return;
    std::vector<std::string>& online = UserHandler::Instance->onlineFriendIds.friends;
    if (!std::ranges::count(online, presence->id)) online.push_back(presence->id);
    if (const core::CommonUIManager* common = core::CommonUIManager::Instance; common && common->panelFriendOnlineView)
        common->panelFriendOnlineView->ShowView(presence->id);
    core::EventManager::RaiseOnFriendStatusFetched();
}

void SocketManager::OnFriendOffline(const std::string& json) {
    const auto presence = base::TryFromJson<Presence>(json);
    if (!presence) return;
    std::erase(UserHandler::Instance->onlineFriendIds.friends, presence->id);
    core::EventManager::RaiseOnFriendStatusFetched();
}

void SocketManager::OnGetChallenge(const std::string& json) {
    if (IsChallengePopupOpen() || !IsShowPopUp()) return;
    const auto delivery = base::TryFromJson<Delivery<ChallengerModel>>(json);
    if (!delivery || delivery->data.receiver != OwnId() || !IsPlayable(delivery->data)) return;
    if (ChallengeView* popup = ChallengePopup()) popup->ShowView(delivery->data);
}

void SocketManager::OnChallengeResponse(const std::string& json) {
    if (IsChallengePopupOpen()) return;
    const auto response = base::TryFromJson<Delivery<ResponseModel>>(json);
    const auto terms = base::TryFromJson<Delivery<ChallengerModel>>(json);
    if (!response || !terms || !IsPlayable(terms->data)) return;
    if (response->data.res < 0 || response->data.res > static_cast<int>(ChallengeResponse::WAITFOR2MINS)) return;
    if (ChallengeView* popup = ChallengePopup()) popup->ShowView(response->data, terms->data);
}

}  // namespace game::friends

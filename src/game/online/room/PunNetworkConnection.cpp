// Connecting, finding or making a room, and losing the connection.

#include "game/core/EventManager.h"
#include "game/core/configuration/RoomModel.h"
#include "game/core/data/DataManager.h"
#include "game/core/login/UserHandler.h"
#include "game/core/match/GameManager.h"
#include "game/core/views/PopupManager.h"
#include "game/core/views/UIManager.h"
#include "game/online/room/LobbySearch.h"
#include "game/online/room/PunNetwork.h"
#include "game/online/room/RoomCalls.h"
#include "game/rules/modes/OnlineGameMode.h"

namespace game::online {
namespace {

using core::DataManager;
using core::GameManager;

// Seconds that the maker of a random room gives others to fill it before WaitForOpponents settles
// for fewer.
constexpr float AI_GAME_WAIT_TIME = 7;
// The third connection lost while rejoining drops the saved room. Entering a room starts the count
// again.
constexpr int kRejoinDisconnections = 3;
/// A refused rejoin is tried again once a second. The room notices a silent connection within ten seconds, so a room
/// that still refuses after twice that is full for good.
constexpr int kRejoinRefusals = 20;
/// Friends may live far apart, and must still look in the same place.
constexpr auto kFixedRegion = "in";

// Joining and creating both describe the match through this one function, so a room made after a
// failed search carries the criteria that the search used.
LobbySearch CurrentSearch(bool acceptsAnyRank) {
    LobbySearch search = LobbySearch::OfCurrentMatch();
    search.acceptsAnyRank = acceptsAnyRank;
    return search;
}

int ExpectedPlayers() {
    return GameManager::Instance->GetExpectedMaxPlayersForOnlineMatch();
}

}  // namespace

void PunNetwork::OnEnable() {
    core::EventManager::onDisconnectFromServer.Add(this, &PunNetwork::DisconnectFromService);
    ListenToService(Rooms());
    ListenToRoom(Rooms().RoomChannel());
}

void PunNetwork::ListenToService(Realtime& service) {
    service.onConnected.Add(this, &PunNetwork::OnConnectedToMaster);
    service.onDisconnected.Add(this, &PunNetwork::OnDisconnected);
    service.onRoomCreated.Add(this, &PunNetwork::OnCreatedRoom);
    service.onRoomJoined.Add(this, &PunNetwork::OnJoinedRoom);
    service.onCreateRoomFailed.Add(this, &PunNetwork::OnCreateRoomFailed);
    service.onJoinRoomFailed.Add(this, &PunNetwork::OnJoinRoomFailed);
    service.onJoinRandomFailed.Add(this, &PunNetwork::OnJoinRandomFailed);
    // A completed leave also drops the service connection. WaitForOpponents and OnBackToHome rely
    // on this after calling LeaveRoom.
    service.onRoomLeft.Add(this, &PunNetwork::DisconnectFromService);
    service.onPlayerEntered.Add(this, &PunNetwork::OnPlayerEnteredRoom);
    service.onPlayerLeft.Add(this, &PunNetwork::OnPlayerLeftRoom);
    service.onMasterSwitched.Add(this, &PunNetwork::OnMasterClientSwitched);
    service.onPlayerPropertiesChanged.Add(this, &PunNetwork::OnPlayerPropertiesUpdate);
    service.onRoomPropertiesChanged.Add(this, &PunNetwork::OnRoomPropertiesUpdate);
    service.onObjectCreated.Add(this, &PunNetwork::OnObjectCreated);
    service.onObjectDestroyed.Add(this, &PunNetwork::OnObjectDestroyed);
}

void PunNetwork::ListenToRoom(NetworkObject& channel) {
    using enum CallFrom;
    using namespace RoomCalls;
    channel.On(kOpponentLeft, Anyone, this, &PunNetwork::OnOpponentLeft);
    channel.On(kChat, Anyone, this, &PunNetwork::OnChatReceived_RPC);
    channel.On(kChat2v2, Anyone, this, &PunNetwork::OnChatReceived2v2_RPC);
    // The seat list and the snapshot may come from any client, so their handlers ignore them
    // unless this client is rejoining and has reached the GENERATE_PLAYER step.
    channel.On(kSeatList, Anyone, this, &PunNetwork::OnNetworPlayerDataRecieved_RPC);
    channel.On(kSnapshot, Anyone, this, &PunNetwork::OnRejoinData_RPC);
    channel.On(kRematchRequest, Anyone, this, &PunNetwork::OnPlayAgainReceived_RPC);
    channel.On(kRematchRequest2v2, Anyone, this, &PunNetwork::OnPlayAgainReceived_RPC);
    channel.On(kRematch, Master, this, &PunNetwork::OnPlayAgain_RPC);
    channel.On(kRematch2v2, Master, this, &PunNetwork::OnPlayAgain_RPC);
    channel.On(kMakeSeats, Master, this, &PunNetwork::OnFakeOnlineBotGameStart);
    channel.On(kInventBots, Master, this, &PunNetwork::OnGenerateOnlineBotsProfiles);
    channel.On(kAddBot, Anyone, this, &PunNetwork::AddBotProfile);
    channel.On(kRotation, Master, this, &PunNetwork::SetCarromRotation);
}

// ---- Beginning an attempt

void PunNetwork::CreateOrJoinGame(EntryCallback onEntry) {
    // The callback is handed over first, because ConnectUsingSettings can end the attempt before
    // it returns, for instance when Connect fails.
    BaseNetwork::CreateOrJoinGame(std::move(onEntry));
    ConnectUsingSettings(CreateOrJoinRoomType::JOIN_RANDOM_ROOM);
}

void PunNetwork::CreateGameForPlayWithFriend(const std::string& roomName, EntryCallback onEntry) {
    BaseNetwork::CreateGameForPlayWithFriend(roomName, std::move(onEntry));
    // Stored before connecting: if the service is ready, OnConnectedToMaster runs inside
    // ConnectUsingSettings and reads this name.
    friendRoomName = roomName;
    ConnectUsingSettings(CreateOrJoinRoomType::CREATE_ROOM_FOR_PLAY_WITH_FRIEND);
}

void PunNetwork::JoinGameForPlayWithFriend(const std::string& roomName, EntryCallback onEntry) {
    BaseNetwork::JoinGameForPlayWithFriend(roomName, std::move(onEntry));
    friendRoomName = roomName;
    ConnectUsingSettings(CreateOrJoinRoomType::JOIN_ROOM_FOR_PLAY_WITH_FRIEND);
}

void PunNetwork::CreateGameForPrivateRoom(EntryCallback onEntry) {
    BaseNetwork::CreateGameForPrivateRoom(std::move(onEntry));
    ConnectUsingSettings(CreateOrJoinRoomType::CREATE_ROOM_FOR_PRIVATE_ROOM);
}

void PunNetwork::JoinGameForPrivateRoom(EntryCallback onEntry) {
    BaseNetwork::JoinGameForPrivateRoom(std::move(onEntry));
    ConnectUsingSettings(CreateOrJoinRoomType::JOIN_ROOM_FOR_PRIVATE_ROOM);
}

void PunNetwork::RejoinGame(EntryCallback onEntry) {
    BaseNetwork::RejoinGame(std::move(onEntry));
    ConnectUsingSettings(CreateOrJoinRoomType::REJOIN_ROOM);
}

// Common start of every attempt. It resets what the last one left behind, then either goes on at
// once over a ready connection or opens a new one and continues in OnConnectedToMaster.
// isCreateOrJoinGame stays true until the outcome is reported or the attempt is dropped.
void PunNetwork::ConnectUsingSettings(CreateOrJoinRoomType type) {
    // A wait left over from an earlier attempt, such as WaitForOpponents or the forced win, would
    // otherwise act on this one.
    StopAllCoroutines();
    createOrJoinRoomType = type;
    currentRoomAction = RoomAction::NONE;
    isCreateOrJoinGame = true;
    GameManager& game = *GameManager::Instance;
    game.currentGameMode = game.onlineGameMode;
    // IsRejoining reads createOrJoinRoomType, so the type has to be stored before this line.
    game.onlineGameMode->attemptType = IsRejoining() ? rules::AttemptType::NONE : rules::AttemptType::NEW;

    Rooms().SetNickname(DataManager::Instance->playerData.playerName());
    if (Rooms().IsReady()) return OnConnectedToMaster();
    // The last room may not have confirmed the leave yet.
    Rooms().Disconnect();
    // After a true result the service's events carry the attempt on. After a false one the failure
    // is reported below.
    if (Rooms().Connect(ChooseRegion())) return;
    // The saved region is no longer in the list, and the menu would send the player back here for ever.
    if (IsRejoining()) ClearRejoinRecord();
    RaiseOnEnterToLobby(false);
}

// The order of the tests matters: with isTest set, even a rejoin uses the fixed region. Otherwise
// a rejoin goes to the region that SaveRejoinRecord noted, where its room was made.
std::string PunNetwork::ChooseRegion() const {
    using enum CreateOrJoinRoomType;
    const bool isFriendRoom = createOrJoinRoomType == CREATE_ROOM_FOR_PLAY_WITH_FRIEND ||
                              createOrJoinRoomType == JOIN_ROOM_FOR_PLAY_WITH_FRIEND;
    if (isTest || isFriendRoom) return kFixedRegion;
    return createOrJoinRoomType == REJOIN_ROOM ? DataManager::Instance->RegionName.Get() : std::string();
}

void PunNetwork::OnConnectedToMaster() {
    // A connection may come up after its attempt has ended. Without this test the client would
    // enter a room that nobody asked for any more.
    if (!isCreateOrJoinGame) return;
    using enum CreateOrJoinRoomType;
    switch (createOrJoinRoomType) {
        case JOIN_RANDOM_ROOM:
            Rooms().JoinRandomRoom(LobbySearch::kLobby, ExpectedPlayers(),
                                   CurrentSearch(isTest).GetStringForMatchMaking());
            break;
        case REJOIN_ROOM:
            if (Rooms().JoinRoom(DataManager::Instance->RoomName)) break;
            Log::Info("Couldnt join Room");
            RaiseOnEnterToLobby(false);
            break;
        case CREATE_ROOM_FOR_PLAY_WITH_FRIEND: Rooms().CreateRoom(friendRoomName, {}); break;
        case JOIN_ROOM_FOR_PLAY_WITH_FRIEND: Rooms().JoinRoom(friendRoomName); break;
        case CREATE_ROOM_FOR_PRIVATE_ROOM:
        case JOIN_ROOM_FOR_PRIVATE_ROOM: break;
    }
}

// ---- The service's answers

void PunNetwork::OnJoinRandomFailed(RoomError /*error*/) {
    // No room suited the search, so this client opens one for later searches to find.
    // OnCreatedRoom then starts the wait for opponents.
    Rooms().CreateRoom({}, {.lobby = LobbySearch::kLobby,
                            .maxPlayers = ExpectedPlayers(),
                            .properties = CurrentSearch(isTest).RoomProperties()});
}

void PunNetwork::OnCreatedRoom() {
    // A room made for a friend starts no timer here; only a random one falls back to computer
    // players.
    if (createOrJoinRoomType == CreateOrJoinRoomType::JOIN_RANDOM_ROOM) StartCoroutine(WaitForOpponents());
}

// Decides what becomes of a random room that did not fill in time. With two of four expected
// players present, everyone in the room is told to make seats. A maker who is still alone leaves
// and gets a fake AI game instead.
Routine PunNetwork::WaitForOpponents() {
    co_await Seconds(AI_GAME_WAIT_TIME);
    // All of this may have changed during the wait: another client may be master, the room may
    // have filled, or a step towards the match may have been taken already.
    if (!Rooms().IsMaster() || IsRoomFull() || currentRoomAction != RoomAction::NONE) co_return;
    if (Rooms().Room().PlayerCount() > 1) {
        CallRoom(RoomCalls::kMakeSeats, CallTarget::All);
        co_return;
    }
    // Cleared before leaving, so that a connection lost on the way out no longer counts as waiting
    // alone in OnDisconnected.
    isJoining = false;
    Rooms().LeaveRoom();
    if (core::UIManager::Instance) core::UIManager::Instance->StartFakeAIGame();
}

void PunNetwork::OnCreateRoomFailed(RoomError /*error*/) {
    if (isCreateOrJoinGame) RaiseOnEnterToLobby(false);
}

void PunNetwork::OnJoinedRoom() {
    numberOfDisconnections = numberOfRefusals = 0;
    // Chosen before the entry callback runs, so nothing done there can alter it. A returning
    // player announces the gameplay scene at once, and when everybody has that state
    // OnReadyToRejoinGame asks for the player's object.
    const PlayerState state =
        IsRejoining() ? PlayerState::IN_GAMEPLAY_SCENE : PlayerState::READY_TO_LOAD_GAMEPLAY_SCENE;
    RaiseOnEnterToLobby(true);
    Announce(state);
}

void PunNetwork::OnJoinRoomFailed(RoomError error) {
    const bool mayPass = error == RoomError::Full || error == RoomError::StillMember;
    // The count rises only for a rejoin whose error may pass. Refusals 1 to 19 lead to another
    // try; the twentieth falls through and gives the room up.
    if (IsRejoining() && mayPass && ++numberOfRefusals < kRejoinRefusals) {
        // The room has not yet noticed that the old connection is gone. The next try is an attempt of its own.
        isJoining = isCreateOrJoinGame = false;
        core::UserHandler::Instance->WaitForSomeTimeToRejoinGame();
        return;
    }
    numberOfRefusals = 0;
    ClearRejoinRecord();
    // Only a failed rejoin drops the connection; a friend's join keeps it, so the next attempt can
    // use it if it is still ready. The report comes last, because its callback may begin a new
    // attempt that a later disconnect would end.
    if (IsRejoining()) DisconnectFromService();
    RaiseOnEnterToLobby(false);
}

void PunNetwork::RaiseOnEnterToLobby(bool isSuccess) {
    // Cleared before the callback, so that an attempt begun inside it keeps its own flag.
    isCreateOrJoinGame = false;
    BaseNetwork::RaiseOnEnterToLobby(isSuccess);
}

// ---- Losing the connection

void PunNetwork::DisconnectFromService() {
    // Also runs when EventManager raises onDisconnectFromServer, which is how Disconnect and a
    // lost match reach it.
    isJoining = isCreateOrJoinGame = false;
    StopAllCoroutines();
    Rooms().Disconnect();
}

void PunNetwork::OnDisconnected(DisconnectCause cause) {
    // Whoever asked for it has tidied up, and may have begun another attempt since.
    if (cause == DisconnectCause::Requested) return;
    GameManager& game = *GameManager::Instance;
    const bool isPlaying = game.IsPureOnlineGame() && game.gameState == core::GameState::GAMEPLAY;
    // Covers the time after entry was reported but before the room is full. A loss then reports
    // false to the lobby although it has already heard true. It must be worked out before
    // DisconnectFromService clears isJoining.
    const bool isWaitingAlone = IsSettingUpMatch() && currentRoomAction == RoomAction::NONE && !IsRoomFull();

    if (isCreateOrJoinGame || isWaitingAlone) {
        // Has to come before DisconnectFromService, after which IsRejoining is false and the loss
        // would go uncounted.
        if (IsRejoining() && ++numberOfDisconnections >= kRejoinDisconnections) GiveUpRejoining();
        DisconnectFromService();
        RaiseOnEnterToLobby(false);
    } else if (isJoining || isPlaying) {
        // The menu finds the saved room and leads back into it.
        game.gameState = core::GameState::NONE;
        // DisconnectFromService listens to this event, so flags and waits are cleared before the
        // menu loads. The rejoin record is deliberately not touched on this path.
        core::EventManager::RaiseOnDisconnectFromServer();
        game.LoadUIScene();
    }
}

void PunNetwork::GiveUpRejoining() {
    numberOfDisconnections = 0;
    ClearRejoinRecord();
    core::ShowMessage("Server Error", "Unable To Connect With Server Please try Again later.!");
}

// ---- The room

bool PunNetwork::IsRoomFull() {
    return Rooms().Room().PlayerCount() == ExpectedPlayers();
}

std::string PunNetwork::GetCurrentRoomName() {
    return Rooms().IsInRoom() ? Rooms().Room().name : std::string();
}

// Call this only inside a room and with a tier selected. Outside a room the saved name would be
// overwritten with an empty one.
void PunNetwork::SaveRejoinRecord() {
    DataManager& data = *DataManager::Instance;
    data.OnlineMatchRoomId = GameManager::Instance->currentSelectedRoom->roomId;
    data.RegionName = Rooms().Region();
    data.RoomName = GetCurrentRoomName();
}

// OnlineMatchRoomId is kept, because BookFinishedMatch still reads it after AbandonSetUp has
// cleared the record.
void PunNetwork::ClearRejoinRecord() {
    DataManager::Instance->RoomName = "";
    DataManager::Instance->RegionName = "";
}

}  // namespace game::online

#pragma once

#include "game/online/room/BaseNetwork.h"
#include "game/online/room/PunProperties.h"

namespace game::rules {
class BasePlayer;
}

namespace game::online {

class PunOnlinePlayer;

/// Online play over the room service; docs/online.md follows a match from the search to the rematch. Each group of
/// operations has a source file of its own.
class PunNetwork final : public BaseNetwork {
public:
    /// The seat list has been replaced by another player's copy.
    static inline Event<> onNetworkPlayerDataAquired;

    using BaseNetwork::BaseNetwork;

    // PunNetworkConnection.cpp
    void CreateOrJoinGame(EntryCallback onEntry) override;
    void CreateGameForPlayWithFriend(const std::string& roomName, EntryCallback onEntry) override;
    void JoinGameForPlayWithFriend(const std::string& roomName, EntryCallback onEntry) override;
    void CreateGameForPrivateRoom(EntryCallback onEntry) override;
    void JoinGameForPrivateRoom(EntryCallback onEntry) override;
    void RejoinGame(EntryCallback onEntry) override;
    /// Empty outside a room.
    static std::string GetCurrentRoomName();
    /// Notes the room, its region and the tier on the device, so that the player can come back after a drop.
    static void SaveRejoinRecord();
    static void ClearRejoinRecord();

    // PunNetworkStart.cpp
    void StopGameLoadingCorutine() { loadGameSceneCoroutine.Stop(); }
    void OnSendChat(int chatIndex, int playerId) override;

    // PunNetworkRematch.cpp
    void OnPlayAgain() override;

    // PunNetworkLeaving.cpp
    /// Quits the running match for the menu. The caller has booked the loss and cleared the rejoin record.
    void Disconnect();
    void OnBackToHome() override;
    void OnBackWhileFinding() override;

    /// A developer's switch: one fixed region, and opponents of any rank.
    bool isTest = false;

private:
    enum class CreateOrJoinRoomType {
        JOIN_RANDOM_ROOM,
        REJOIN_ROOM,
        CREATE_ROOM_FOR_PLAY_WITH_FRIEND,
        JOIN_ROOM_FOR_PLAY_WITH_FRIEND,
        CREATE_ROOM_FOR_PRIVATE_ROOM,
        JOIN_ROOM_FOR_PRIVATE_ROOM,
    };

    // PunNetworkConnection.cpp
    void OnEnable() override;
    void ListenToService(Realtime& service);
    void ListenToRoom(NetworkObject& channel);
    void ConnectUsingSettings(CreateOrJoinRoomType type);
    std::string ChooseRegion() const;
    void OnConnectedToMaster();
    void OnJoinRandomFailed(RoomError error);
    void OnCreatedRoom();
    void OnCreateRoomFailed(RoomError error);
    void OnJoinedRoom();
    void OnJoinRoomFailed(RoomError error);
    void OnDisconnected(DisconnectCause cause);
    void GiveUpRejoining();
    void RaiseOnEnterToLobby(bool isSuccess) override;
    /// Ends the attempt and every wait, reporting to nobody.
    void DisconnectFromService();
    Routine WaitForOpponents();
    bool IsRejoining() const { return isJoining && createOrJoinRoomType == CreateOrJoinRoomType::REJOIN_ROOM; }
    bool IsSettingUpMatch() const { return isJoining && !IsRejoining(); }
    static bool IsRoomFull();

    // PunNetworkStart.cpp
    static void Announce(PlayerState state);
    static bool IsAllPlayersIs(PlayerState state);
    static bool IsAllPlayerNotNull();
    static bool CheckForTotalNumberOfNetworkPlayers();
    static void CloseRoom();
    static void SetNetworkPlayersData();
    void OnPlayerPropertiesUpdate(const RoomPlayer& player, const NetworkProperties& changes);
    void OnRandomRoomPlayerPropertiesUpdate(PlayerState state);
    void CheckForNumberOfPlayers(bool asksForBots);
    bool IsFillingSeats() const;
    void OnFakeOnlineBotGameStart();
    void OnGenerateOnlineBotsProfiles();
    void AddBotProfile(const std::string& cardText, int seatIndex, CallSender sender);
    void OnRoomPropertiesUpdate(const NetworkProperties& changes);
    void OnReadyToLoadGameplayScene() override;
    Routine ShowMatchAndLoad();
    Routine LoadGameScene(float delay);
    void OnGameplaySceneLoaded();
    void GeneratePlayers();
    void InstantiateMyTeamBot();
    void SetCarromRotation(int rotation);
    void OnObjectCreated(const std::shared_ptr<NetworkObject>& view);
    void OnObjectDestroyed(const NetworkObject& view);
    void OnReadyToStartGame() override;
    Routine DoStartGame();
    void OnChatReceived_RPC(int chatIndex);
    void OnChatReceived2v2_RPC(int chatIndex, int playerId, CallSender sender);

    // PunNetworkRematch.cpp
    void OnPlayAgainReceived_RPC(int playerId, CallSender sender);
    void OnPlayAgain_RPC();
    static bool IsEverybodyHere();
    Routine StartRematch();
    static void UpdatePlayerData();
    void RefuseRematch();
    static Routine ShowBotMessages();

    // PunNetworkLeaving.cpp
    void OnOpponentLeft();
    void OnPlayerEnteredRoom(const RoomPlayer& player);
    void OnPlayerLeftRoom(const RoomPlayer& player);
    void OnPlayerLeftMatch(const RoomPlayer& player);
    void OnMasterClientSwitched(const RoomPlayer& master);
    void AbandonSetUp();
    Routine DoWaitAndForceWin();

    // PunNetworkRejoin.cpp
    void OnRejoinPlayersPropertiesUpdate(const RoomPlayer& player, const NetworkProperties& changes);
    void OnReadyToRejoinGame() override;
    bool IsAwaitingSnapshot() const;
    void OnNetworPlayerDataRecieved_RPC(const std::string& seatList);
    void OnRejoinData_RPC(const std::string& snapshotText);
    void BookFinishedMatch(bool isWin);
    static void RebuildCards();
    Routine TakeBack(Ref<PunOnlinePlayer> seat);
    static bool GiveSeatBack(PunOnlinePlayer& seat);
    static void SendCurrentGameDataToJoiningPlayer(const rules::BasePlayer& seat);

    CreateOrJoinRoomType createOrJoinRoomType = CreateOrJoinRoomType::JOIN_RANDOM_ROOM;
    std::string friendRoomName;
    /// From connecting until the entry callback.
    bool isCreateOrJoinGame = false;
    /// The last step taken, so that none is taken twice.
    RoomAction currentRoomAction = RoomAction::NONE;
    /// Lost connections during rejoin attempts since a room was last entered.
    int numberOfDisconnections = 0;
    /// Of the rejoin of this room, in a row.
    int numberOfRefusals = 0;
    /// The people's seat objects, whether or not the seat list holds them yet.
    std::vector<Ref<PunOnlinePlayer>> people;
    RoutineHandle loadGameSceneCoroutine;
    RoutineHandle gameForceWinCoroutine;
    RoutineHandle rematchCoroutine;
};

}  // namespace game::online

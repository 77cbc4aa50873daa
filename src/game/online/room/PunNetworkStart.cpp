// From a full room to a running match, and the quick chat.

#include "game/ai/matches/FakeBotManager.h"
#include "game/board/Carrom.h"
#include "game/core/AssetManager.h"
#include "game/core/EventManager.h"
#include "game/core/data/DataManager.h"
#include "game/core/match/GameManager.h"
#include "game/core/views/GameplayUIManager.h"
#include "game/online/room/NetworkManager.h"
#include "game/online/room/PlayerCard.h"
#include "game/online/room/PunNetwork.h"
#include "game/online/room/RoomCalls.h"
#include "game/online/seats/PunAIPlayer.h"
#include "game/online/seats/PunOnlinePlayer.h"
#include "game/rules/modes/OnlineGameMode.h"
#include "game/rules/variants/FreeStyleCarromGame.h"

namespace game::online {
namespace {

using core::GameManager;

constexpr float kMatchFoundDelay = 1;
// A first match loads 1 + 4 = 5 seconds after the room's step, a rematch after 2, as its players
// have already seen each other.
constexpr float kOpponentsShownSeconds = 4;
constexpr float kRematchLoadDelay = 2;

// The list itself, not a copy: changes made here are seen by all users of NetworkManager.
std::vector<NetworkPlayerData>& Seats() {
    return NetworkManager::Instance->playersData;
}

bool IsFriendMatch() {
    return GameManager::Instance->matchMode == core::MatchMode::FRIENDLY_MATCH;
}

bool IsOneVsOne() {
    return GameManager::Instance->gameType == core::GameType::OneVsOne;
}

NetworkPlayerData SeatOf(const RoomPlayer& player) {
    NetworkPlayerData seat{.networkID = player.number, .isLocal = player.isLocal, .playerProfile = CardOf(player)};
    NetworkManager::Instance->GetPlayerSpriteFromUrl(seat);
    return seat;
}

/// The empty seat that a member finds a computer player for: a partner, or in a friend match an opponent.
NetworkPlayerData* FindSeatToFill(int roomNumber) {
    // Among strangers the members at places 0 and 1 fill seats 2 and 3. Friends sit at 0 and 2, so
    // their places 0 and 1 lead to seats 1 and 3.
    const int place = Rooms().Room().IndexOf(roomNumber);
    const int index = IsFriendMatch() ? 2 * place + 1 : place + 2;
    // A number that is not in the room has no place, and the index lies past the end while the
    // list has not been widened yet.
    if (place < 0 || index >= std::ssize(Seats())) return nullptr;
    NetworkPlayerData& seat = Seats()[index];
    // A computer player's card gives the seat a profile, so a second card for the same seat finds
    // nothing to fill.
    return seat.networkID == 0 && !seat.playerProfile ? &seat : nullptr;
}

// Works by address, so it needs a reference into Seats() itself; a copy of a seat would give a
// meaningless index.
int IndexOf(const NetworkPlayerData& seat) {
    return static_cast<int>(&seat - Seats().data());
}

void SetRoomAction(RoomAction action) {
    Rooms().SetRoomProperties({{PunRoomProperties::ROOM_ACTION, static_cast<int>(action)}});
}

/// Whatever each player did before, all must begin with the same colours and coins.
void BeginRunOfMatches() {
    GameManager& game = *GameManager::Instance;
    // A rematch skips this function and adds one instead, so the count runs on through matches in
    // the same room.
    game.currentCarromGame->numberOfMatchesPlayed = 0;
    game.freeStyleCarromGame->SelectFreeStyleMode(core::FreeStyleMode::BLACK_AND_WHITE);
    if (game.currentCarromGame->carromGame == core::CarromGame::FREE_STYLE) game.freeStyleCarromGame->OnModeSelect();
}

// The index comes from another client, so it is checked before it can reach the list of lines.
bool IsChatLine(int chatIndex) {
    return chatIndex >= 0 && chatIndex < std::ssize(core::DataManager::Instance->chatData.chats);
}

bool CanShowChat(int chatIndex) {
    return core::GameplayUIManager::Instance && IsChatLine(chatIndex) &&
           !GameManager::Instance->onlineGameMode->teams.empty();
}

}  // namespace

// ---- The players' states

void PunNetwork::Announce(PlayerState state) {
    // State and card go out in one update, so whoever sees the new state can read the card that
    // belongs to it.
    Rooms().SetMyProperties({{PunPlayerProperties::PLAYER_STATE, static_cast<int>(state)},
                             {PunPlayerProperties::PLAYER_PROFILE_DATA, base::ToJson(GetMyPlayerProfileData())}});
}

// Reads the stored properties of the players rather than the latest change. An empty room would
// pass, which is why OnRandomRoomPlayerPropertiesUpdate also asks for a full one.
bool PunNetwork::IsAllPlayersIs(PlayerState state) {
    return std::ranges::all_of(Rooms().Room().players, [&](const RoomPlayer& player) {
        return PunPlayerProperties::GetPlayerState(player.properties) == state;
    });
}

// A client that is rejoining follows its own path; otherwise states matter only while a match is
// being set up.
void PunNetwork::OnPlayerPropertiesUpdate(const RoomPlayer& player, const NetworkProperties& changes) {
    if (IsRejoining()) return OnRejoinPlayersPropertiesUpdate(player, changes);
    if (isJoining) OnRandomRoomPlayerPropertiesUpdate(PunPlayerProperties::GetPlayerState(changes));
}

void PunNetwork::OnRandomRoomPlayerPropertiesUpdate(PlayerState state) {
    // Runs on each report but passes only with the last one: of two players, the first to report
    // fails the test and the second completes it.
    if (!Rooms().IsMaster() || !IsRoomFull() || !IsAllPlayersIs(state)) return;
    if (state == PlayerState::IN_GAMEPLAY_SCENE) SetRoomAction(RoomAction::GENERATE_PLAYER);
    if (state == PlayerState::READY_TO_LOAD_GAMEPLAY_SCENE) CheckForNumberOfPlayers(true);
}

// ---- Filling the seats

void PunNetwork::CheckForNumberOfPlayers(bool asksForBots) {
    // The master alone decides, so the room gets one next step and not one from each client.
    if (!Rooms().IsMaster()) return;
    const bool needsNoBots = GameManager::Instance->GetNumberOfPlayers() == Rooms().Room().PlayerCount();
    if (needsNoBots || CheckForTotalNumberOfNetworkPlayers()) {
        CloseRoom();
        SetRoomAction(RoomAction::LOAD_GAMEPLAY_SCENE);
    } else if (asksForBots) {
        // Only the ready step asks for bots. AddBotProfile passes false, since asking again after
        // the first of two cards would clear the seats and start over.
        CallRoom(RoomCalls::kMakeSeats, CallTarget::All);
    }
}

bool PunNetwork::CheckForTotalNumberOfNetworkPlayers() {
    return std::ssize(Seats()) == GameManager::Instance->GetNumberOfPlayers() &&
           std::ranges::all_of(Seats(), [](const NetworkPlayerData& seat) { return seat.playerProfile.has_value(); });
}

void PunNetwork::CloseRoom() {
    // It stays open, or a player who drops out could not come back.
    Rooms().SetRoomVisible(false);
}

// Adds just the people who have no seat yet, so it can be repeated. On a cleared list the seats
// follow the room's order, which FindSeatToFill relies on.
void PunNetwork::SetNetworkPlayersData() {
    for (const RoomPlayer& player : Rooms().Room().players) {
        if (!NetworkManager::Instance->FindPerson(player.number)) Seats().push_back(SeatOf(player));
    }
}

// Ends as soon as the load step sets currentRoomAction, so a late call can no longer change the
// seats.
bool PunNetwork::IsFillingSeats() const {
    return IsSettingUpMatch() && currentRoomAction == RoomAction::NONE && !IsOneVsOne();
}

void PunNetwork::OnFakeOnlineBotGameStart() {
    if (!IsFillingSeats()) return;
    // Starting from an empty list gives each client the same seat order, which matters because
    // calls name seats by index.
    Seats().clear();
    SetNetworkPlayersData();
    if (!std::ranges::all_of(Seats(), [](const NetworkPlayerData& seat) { return seat.playerProfile.has_value(); }))
        return AbandonSetUp();
    // The added seats are empty. In a match for four, people A and B give A, B, empty, empty; for
    // friends the swap makes that A, empty, B, empty.
    Seats().resize(GameManager::Instance->GetNumberOfPlayers());
    // Friends play on one team, facing each other.
    if (IsFriendMatch()) std::swap(Seats().at(1), Seats().at(2));
    // A client must have laid out its seats before it handles this call, because FindSeatToFill
    // looks for the empty ones.
    if (Rooms().IsMaster()) CallRoom(RoomCalls::kInventBots, CallTarget::All);
}

// Each member invents one computer player for the seat that its place in the room leads to. The
// card also goes to this client, so its own list is filled by AddBotProfile like the others.
void PunNetwork::OnGenerateOnlineBotsProfiles() {
    const NetworkPlayerData* seat = IsFillingSeats() ? FindSeatToFill(Rooms().Room().localNumber) : nullptr;
    if (!seat) return;
    const core::PlayerProfile card = rules::OnlineGameMode::GetBotProfileToGenerate(Rooms().IsMaster());
    CallRoom(RoomCalls::kAddBot, CallTarget::All, base::ToJson(card), IndexOf(*seat));
}

// Works out the seat again from the sender's number and takes the card only if the index agrees,
// so a member can fill no seat but the one assigned to it.
void PunNetwork::AddBotProfile(const std::string& cardText, int seatIndex, CallSender sender) {
    NetworkPlayerData* seat = IsFillingSeats() ? FindSeatToFill(sender.number) : nullptr;
    auto card = ReadCard(cardText);
    if (!seat || IndexOf(*seat) != seatIndex || !card) return;

    // The default picture stays when the card's fakeBotIndex leads to no known identity.
    card->sprite = core::AssetManager::Instance->spriteDefaultAvtaar;
    if (const auto identity = ai::FakeBotManager::Instance->GetFakeBotData(card->fakeBotIndex)) {
        card->playerName = identity->botName;
        card->sprite = identity->botImage;
    }
    // The seat two on from this device's player's: among strangers the partner that this device invented, and among
    // friends, who sit at 0 and 2, the second friend's computer opponent only.
    const bool isLocal = seatIndex == Rooms().Room().IndexOf(Rooms().Room().localNumber) + 2;
    *seat = {.isLocal = isLocal, .isBot = true, .playerProfile = std::move(card)};
    // With two of four seats to fill, the first card still leaves a profile missing and nothing
    // happens; after the second the master lets the room load.
    CheckForNumberOfPlayers(false);
}

// ---- The room's steps

void PunNetwork::OnRoomPropertiesUpdate(const NetworkProperties& changes) {
    const RoomAction action = PunRoomProperties::GetRoomAction(changes);
    // A change without a new step, or one outside the set-up, must not start loading or create the
    // players twice.
    if (!IsSettingUpMatch() || action == currentRoomAction) return;
    if (action == RoomAction::LOAD_GAMEPLAY_SCENE) {
        // Set before loading begins, which also closes the seats to further cards.
        currentRoomAction = action;
        OnReadyToLoadGameplayScene();
    } else if (action == RoomAction::GENERATE_PLAYER && currentRoomAction == RoomAction::LOAD_GAMEPLAY_SCENE) {
        // Only a master that skips a step gets here before this client's board does.
        if (!board::Carrom::Instance || !IsAllPlayersIs(PlayerState::IN_GAMEPLAY_SCENE)) return AbandonSetUp();
        currentRoomAction = action;
        GeneratePlayers();
    }
}

void PunNetwork::OnReadyToLoadGameplayScene() {
    // A rematch keeps its seats and its match count, so it only refreshes the profiles and loads
    // without presenting the opponents again.
    if (GameManager::Instance->onlineGameMode->attemptType == rules::AttemptType::PLAY_AGAIN) {
        UpdatePlayerData();
        Restart(loadGameSceneCoroutine, LoadGameScene(kRematchLoadDelay));
        return;
    }
    // One against one has no seat-making step, as IsFillingSeats refuses it, so the list is filled
    // here.
    if (IsOneVsOne()) SetNetworkPlayersData();
    // Each client checks its own list, since a card may have been unreadable here or not have
    // arrived.
    if (!CheckForTotalNumberOfNetworkPlayers()) return AbandonSetUp();
    BeginRunOfMatches();
    Restart(loadGameSceneCoroutine, ShowMatchAndLoad());
}

Routine PunNetwork::ShowMatchAndLoad() {
    co_await Seconds(kMatchFoundDelay);
    core::EventManager::RaiseOnMatchFound();
    co_await LoadGameScene(kOpponentsShownSeconds);
}

Routine PunNetwork::LoadGameScene(float delay) {
    co_await RealSeconds(delay);
    // Asked after the wait, because the connection may have dropped during it. The scene is then
    // not loaded and no state is reported.
    if (!GameManager::Instance->isConnectedToInternet) co_return;
    GameManager::Instance->LoadGameplaySceneForOnline(Bind(this, &PunNetwork::OnGameplaySceneLoaded), false);
}

void PunNetwork::OnGameplaySceneLoaded() {
    // The set-up may have been abandoned while the scene was loading.
    if (!IsSettingUpMatch()) return;
    // Once the master sees this state from all players, it moves the room on to GENERATE_PLAYER.
    Rooms().SetMyProperties({{PunPlayerProperties::PLAYER_STATE, static_cast<int>(PlayerState::IN_GAMEPLAY_SCENE)}});
}

void PunNetwork::GeneratePlayers() {
    // The others lay out the board as soon as they have every seat, so the rotation must go first.
    if (Rooms().IsMaster())
        CallRoom(RoomCalls::kRotation, CallTarget::All, GameManager::Instance->currentCarromGame->GetRandomRotation());
    // Each client creates the object of its own player, while the master adds those of the
    // computer players, so no seat gets two.
    Rooms().Instantiate(Templates::kPerson, Ownership::Mine);
    if (Rooms().IsMaster()) InstantiateMyTeamBot();
    OnReadyToStartGame();
}

// A new object does not know its seat, so its index is sent to all clients, where
// PunAIPlayer::SetPlayerIndex ties it to the list.
void PunNetwork::InstantiateMyTeamBot() {
    for (const NetworkPlayerData& seat : Seats()) {
        if (!seat.isBot) continue;
        if (const auto view = Rooms().Instantiate(Templates::kComputer, Ownership::Room))
            view->Call(SeatCalls::kSeatIndex, CallTarget::All, IndexOf(seat));
    }
}

void PunNetwork::SetCarromRotation(int rotation) {
    if (IsSettingUpMatch() && board::Carrom::Instance) board::Carrom::Instance->SetCoinRotation(rotation);
}

// ---- The seats' objects

void PunNetwork::OnObjectCreated(const std::shared_ptr<NetworkObject>& view) {
    // Seats need a board, and template and ownership must fit together: a computer player belongs
    // to the room, a person to a client.
    if (!board::Carrom::Instance) return;
    if (view->TemplateName() == Templates::kComputer && view->IsOwnedByRoom()) {
        if (isJoining) Scenes::Root().CreateChild("seat").Add<PunAIPlayer>(view);
    } else if (view->TemplateName() == Templates::kPerson && !view->IsOwnedByRoom()) {
        PunOnlinePlayer& seat = Scenes::Root().CreateChild("seat").Add<PunOnlinePlayer>(view);
        // Drops references to seats that have been destroyed before the new one is added.
        std::erase_if(people, std::logical_not());
        people.emplace_back(seat);
        if (IsRejoining()) SetNetworkPlayersData();
        // During the set-up the seat is tied to the list at once. Otherwise the match is already
        // running, and TakeBack handles the object.
        if (isJoining) return seat.BindToSeatList();
        StartCoroutine(TakeBack(seat));
    }
}

void PunNetwork::OnObjectDestroyed(const NetworkObject& view) {
    for (PunOnlinePlayer* seat : people) {
        // An entry can be empty here, because destroyed seats are cleared out only when the next
        // person's object arrives.
        if (seat && seat->GetPlayerID() == view.Id()) seat->gameObject.Destroy();
    }
}

// Tells whether each listed seat has its object. It is also true for an empty list, so the seats
// must be filled before it means anything.
bool PunNetwork::IsAllPlayerNotNull() {
    return std::ranges::all_of(Seats(), [](const NetworkPlayerData& seat) { return seat.onlinePlayer != nullptr; });
}

void PunNetwork::OnReadyToStartGame() {
    StartCoroutine(DoStartGame());
}

Routine PunNetwork::DoStartGame() {
    // isJoining has to stay set during this wait, because OnObjectCreated accepts computer players
    // and binds people to the list only while it is.
    co_await Until(IsAllPlayerNotNull);
    isJoining = false;
    GameManager::Instance->StartGame();
}

// ---- Quick chat

void PunNetwork::OnSendChat(int chatIndex, int playerId) {
    // With one opponent the speaker is obvious; with four seats the id must go along. The sender
    // is left out of the call.
    if (IsOneVsOne()) return CallRoom(RoomCalls::kChat, CallTarget::Others, chatIndex);
    CallRoom(RoomCalls::kChat2v2, CallTarget::Others, chatIndex, playerId);
}

void PunNetwork::OnChatReceived_RPC(int chatIndex) {
    if (IsOneVsOne() && CanShowChat(chatIndex)) core::GameplayUIManager::Instance->OnChatReceive(chatIndex);
}

void PunNetwork::OnChatReceived2v2_RPC(int chatIndex, int playerId, CallSender sender) {
    // A computer player has no client of its own, so the master speaks for it. Anyone else may
    // speak only for the seat that is theirs.
    const auto isSpeakingBot = [&](const NetworkPlayerData& seat) { return seat.isBot && seat.networkID == playerId; };
    const bool maySpeak = NetworkManager::Instance->IsSeatOf(playerId, sender.number) ||
                          (sender.number == Rooms().Room().masterNumber && std::ranges::any_of(Seats(), isSpeakingBot));
    if (maySpeak && !IsOneVsOne() && CanShowChat(chatIndex))
        core::GameplayUIManager::Instance->OnChatReceive(chatIndex, playerId);
}

}  // namespace game::online

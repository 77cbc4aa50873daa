// Coming back into a match, and taking back a player who does.

#include "game/ai/matches/OfflineAIGameMode.h"
#include "game/core/data/DataManager.h"
#include "game/core/login/UserHandler.h"
#include "game/core/match/GameManager.h"
#include "game/online/room/NetworkManager.h"
#include "game/online/room/PlayerCard.h"
#include "game/online/room/PunNetwork.h"
#include "game/online/room/RoomCalls.h"
#include "game/online/seats/PunOnlinePlayer.h"
#include "game/online/seats/TurnVotes.h"
#include "game/rules/modes/OnlineGameMode.h"
#include "game/rules/snapshot/GameData.h"
#include "game/rules/variants/BaseCarromGame.h"

namespace game::online {
namespace {

using core::GameManager;

constexpr int kSeatsOfTwoVsTwo = 4;
constexpr float kSeatListHeadStart = 1;

rules::OnlineGameMode& Match() {
    return *GameManager::Instance->onlineGameMode;
}

bool IsSoundSeatList(const std::vector<NetworkPlayerData>& seats) {
    const auto hasCard = [](const NetworkPlayerData& seat) {
        return seat.playerProfile && IsSoundCard(*seat.playerProfile);
    };
    const auto isMine = [](const NetworkPlayerData& seat) {
        return !seat.isBot && seat.networkID == Rooms().Room().localNumber;
    };
    return seats.size() == kSeatsOfTwoVsTwo && std::ranges::all_of(seats, hasCard) &&
           std::ranges::count_if(seats, isMine) == 1;
}

/// The team of a returning player, who has no seat again if the match is over.
const rules::PlayerTeam* TeamOf(const rules::BasePlayer& seat) {
    if (seat.team) return seat.team;
    const auto& players = Match().players;
    const auto empty = std::ranges::find_if(players, std::logical_not());
    return Match().teams.at((empty - players.begin()) % 2).get();
}

}  // namespace

// ---- The player who comes back

void PunNetwork::OnRejoinPlayersPropertiesUpdate(const RoomPlayer& player, const NetworkProperties& changes) {
    // The others' objects come with the room, so this player's entry is made before its card has gone round.
    NetworkPlayerData* seat = NetworkManager::Instance->FindPerson(player.number);
    if (seat && !seat->playerProfile) {
        seat->playerProfile = CardOf(player);
        NetworkManager::Instance->GetPlayerSpriteFromUrl(*seat);
    }
    if (PunPlayerProperties::GetPlayerState(changes) == PlayerState::IN_GAMEPLAY_SCENE &&
        IsAllPlayersIs(PlayerState::IN_GAMEPLAY_SCENE))
        OnReadyToRejoinGame();
}

void PunNetwork::OnReadyToRejoinGame() {
    if (std::exchange(currentRoomAction, RoomAction::GENERATE_PLAYER) == RoomAction::GENERATE_PLAYER) return;
    CloseRoom();
    Rooms().Instantiate(Templates::kPerson, Ownership::Mine);
}

bool PunNetwork::IsAwaitingSnapshot() const {
    return IsRejoining() && currentRoomAction == RoomAction::GENERATE_PLAYER;
}

void PunNetwork::OnNetworPlayerDataRecieved_RPC(const std::string& seatList) {
    if (!IsAwaitingSnapshot()) return;
    auto seats = base::TryFromJson<std::vector<NetworkPlayerData>>(seatList);
    if (!seats || !IsSoundSeatList(*seats)) return;

    NetworkManager& manager = *NetworkManager::Instance;
    manager.playersData = std::move(*seats);
    // The people in the room are told apart again; every other seat keeps its flag as sent.
    for (const RoomPlayer& player : Rooms().Room().players) {
        if (NetworkPlayerData* seat = manager.FindPerson(player.number)) seat->isLocal = player.isLocal;
    }
    for (NetworkPlayerData& seat : manager.playersData) {
        if (seat.isBot) {
            seat.playerProfile->sprite = AvatarOf(*seat.playerProfile);
        } else {
            manager.GetPlayerSpriteFromUrl(seat);
        }
    }
    onNetworkPlayerDataAquired.Raise();
}

// The snapshot is used at once, for the very next message may be a vote or a shot that follows from it. Every seat's
// object has come before it.
void PunNetwork::OnRejoinData_RPC(const std::string& snapshotText) {
    if (!IsAwaitingSnapshot()) return;
    const auto snapshot = base::TryFromJson<rules::GameData>(snapshotText);
    if (!snapshot || base::EnumName(snapshot->gameType).empty() || base::EnumName(snapshot->matchMode).empty()) return;

    isJoining = false;
    GameManager& game = *GameManager::Instance;
    game.gameType = snapshot->gameType;
    if (snapshot->isGameOver) return BookFinishedMatch(snapshot->isMeWin);
    if (!CheckForTotalNumberOfNetworkPlayers() || !IsAllPlayerNotNull()) return AbandonSetUp();
    game.matchMode = snapshot->matchMode;
    if (game.matchMode != core::MatchMode::FRIENDLY_MATCH) RebuildCards();
    game.RejoinOnlineGame(*snapshot);
}

void PunNetwork::BookFinishedMatch(bool isWin) {
    AbandonSetUp();
    core::UserHandler::Instance->OnAddGameData(isWin, core::DataManager::Instance->OnlineMatchRoomId);
}

void PunNetwork::RebuildCards() {
    // The search screen's seed gives the records that it showed. Whatever is drawn later must not follow from it.
    const int laterSeed = Random::Range(0, std::numeric_limits<int>::max());
    Random::Seed(core::DataManager::Instance->RandomSeed);
    for (NetworkPlayerData& seat : NetworkManager::Instance->playersData) {
        core::PlayerProfile& card = *seat.playerProfile;
        card =
            seat.IsLocalPerson() ? GetMyPlayerProfileData() : ai::OfflineAIGameMode::OnFetchFakeOnlinePlayerData(card);
        if (seat.isBot) card.sprite = AvatarOf(card);
    }
    Random::Seed(laterSeed);
}

// ---- The players who stayed

Routine PunNetwork::TakeBack(Ref<PunOnlinePlayer> seat) {
    const auto canAct = [&] { return !seat || !Match().IsMatchRunning() || Match().IsSettled(); };
    co_await Until(canAct);
    if (seat && Match().IsMatchRunning()) {
        if (!GiveSeatBack(*seat)) co_return;
        Match().OnRejoinPlayer(*seat);
        if (GameManager::Instance->gameType == core::GameType::TwoVsTwo) {
            CallRoom(RoomCalls::kSeatList, CallTarget::Others, base::ToJson(NetworkManager::Instance->playersData));
            co_await Seconds(kSeatListHeadStart);
            co_await Until(canAct);
        }
    }
    if (seat && !Match().teams.empty()) SendCurrentGameDataToJoiningPlayer(*seat);
}

bool PunNetwork::GiveSeatBack(PunOnlinePlayer& seat) {
    NetworkManager& manager = *NetworkManager::Instance;
    const int number = seat.OwnerNumber();
    const int place = Rooms().Room().IndexOf(number);
    // A member who has a seat already, or no card, gets none.
    if (place < 0 || manager.FindPerson(number) || !CardOf(Rooms().Room().players[place])) return false;

    const auto left = std::ranges::find(manager.playersData, false, &NetworkPlayerData::isConnected);
    if (left != manager.playersData.end()) {
        left->isConnected = true;
        left->networkID = number;
    } else {
        SetNetworkPlayersData();
    }
    seat.BindToSeatList();
    return true;
}

void PunNetwork::SendCurrentGameDataToJoiningPlayer(const rules::BasePlayer& seat) {
    const rules::GameData snapshot = Match().carromGame->GetRejoinGameData(TeamOf(seat));
    CallRoom(RoomCalls::kSnapshot, CallTarget::Others, base::ToJson(snapshot));
    // The newcomer may become master before the turn ends.
    TurnVotes::RepeatMyVote();
}

}  // namespace game::online

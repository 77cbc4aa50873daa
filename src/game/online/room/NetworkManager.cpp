/*
 * Keeps the seat list of an online match and counts the votes on ending a turn or playing again.
 * Lookups search playersData, where a seat's position also decides its team, and return pointers
 * into that vector. Both votes are measured against GetNumberOfRealPlayers. SetNetwork empties the
 * seats but leaves the votes, which have resets of their own.
 */
#include "game/online/room/NetworkManager.h"

#include "engine/services/Http.h"
#include "engine/ui/Widgets.h"
#include "game/core/AssetManager.h"
#include "game/core/Constants.h"
#include "game/core/data/DataManager.h"
#include "game/core/match/GameManager.h"
#include "game/online/room/PunNetwork.h"
#include "game/rules/seats/BasePlayer.h"

namespace game::online {
namespace {

// Teams alternate around the table, so seats 0 and 2 are partners, as are 1 and 3.
constexpr int kSeatsToPartner = 2;

// The predicate may be a lambda or a pointer to a member, since find_if calls it through
// std::invoke.
NetworkPlayerData* FirstSeat(std::vector<NetworkPlayerData>& seats, const auto& isWanted) {
    const auto seat = std::ranges::find_if(seats, isWanted);
    return seat != seats.end() ? &*seat : nullptr;
}

}  // namespace

NetworkManager::NetworkManager(GameObject& object) : Component(object), punNetwork(object.Add<PunNetwork>()) {
    network = punNetwork.Get();
}

void NetworkManager::SetNetwork(BaseNetwork* newNetwork) {
    network = newNetwork;
    // Runs before the reset, so seats added by this hook would be wiped.
    network->OnNetworkSet();
    PerformReset();
}

// ---- Seats

NetworkPlayerData* NetworkManager::GetMyPlayerData() {
    return FirstSeat(playersData, &NetworkPlayerData::IsLocalPerson);
}

NetworkPlayerData* NetworkManager::GetOpponentPlayerData() {
    // Takes the first seat not marked local, which among four could be the partner.
    return FirstSeat(playersData, std::not_fn(&NetworkPlayerData::isLocal));
}

std::vector<NetworkPlayerData*> NetworkManager::GetOpponentPlayerDatas() {
    std::vector<NetworkPlayerData*> opponents;
    // Starts on the other parity: from local seat 2 this gives (2 + 1) % 2 = 1, so seats 1 and 3.
    for (size_t seat = (GetMyLocalIndex() + 1) % 2; seat < playersData.size(); seat += 2)
        opponents.push_back(&playersData[seat]);
    return opponents;
}

NetworkPlayerData* NetworkManager::GetMyTeamPlayerData() {
    const int mine = GetMyLocalIndex();
    // Of four seats, 1 finds 3 here, while 3 falls through to 3 - 2 = 1. With two seats neither
    // case applies and the result is null.
    if (mine + kSeatsToPartner < std::ssize(playersData)) return &playersData[mine + kSeatsToPartner];
    return mine >= kSeatsToPartner ? &playersData[mine - kSeatsToPartner] : nullptr;
}

NetworkPlayerData* NetworkManager::FindPerson(int roomNumber) {
    return FirstSeat(playersData,
                     [&](const NetworkPlayerData& seat) { return !seat.isBot && seat.networkID == roomNumber; });
}

NetworkPlayerData* NetworkManager::FindSeat(const rules::BasePlayer& player) {
    // Compares the player object itself, not its id.
    return FirstSeat(playersData, [&](const NetworkPlayerData& seat) { return seat.onlinePlayer == &player; });
}

rules::BasePlayer* NetworkManager::GetLocalPlayer() {
    const NetworkPlayerData* mine = GetMyPlayerData();
    return mine ? mine->onlinePlayer.Get() : nullptr;
}

int NetworkManager::GetMyLocalIndex() const {
    const auto mine = std::ranges::find_if(playersData, &NetworkPlayerData::IsLocalPerson);
    // The fallback 0 is also a real seat, so callers can't tell the two apart by the result.
    return mine != playersData.end() ? static_cast<int>(mine - playersData.begin()) : 0;
}

int NetworkManager::GetNetworkId(const rules::BasePlayer* player) {
    return player ? player->GetPlayerID() : 0;
}

bool NetworkManager::IsSeatOf(int playerId, int roomNumber) {
    const NetworkPlayerData* seat = FindPerson(roomNumber);
    // A seat may not have its player object yet, and then the answer is false.
    return seat && seat->onlinePlayer && seat->onlinePlayer->GetPlayerID() == playerId;
}

int NetworkManager::GetNumberOfRealPlayers() const {
    const core::GameManager& game = *core::GameManager::Instance;
    // In two against two, bots and dropped persons don't count: four seats with one bot and one
    // disconnected person give 2.
    if (game.gameType != core::GameType::TwoVsTwo) return game.GetNumberOfPlayers();
    const auto isPresent = [](const NetworkPlayerData& seat) { return !seat.isBot && seat.isConnected; };
    return static_cast<int>(std::ranges::count_if(playersData, isPresent));
}

void NetworkManager::GetPlayerSpriteFromUrl(NetworkPlayerData& seat) {
    if (!seat.playerProfile) return;
    core::PlayerProfile& card = *seat.playerProfile;
    if (seat.IsLocalPerson()) {
        card.sprite = core::DataManager::Instance->playerData.spritePicture;
        return;
    }
    // Set before the download, so the card shows this picture meanwhile and keeps it if the bytes
    // yield no picture.
    card.sprite = core::AssetManager::Instance->spriteDefaultAvtaar;
    if (card.imageUrl.empty() || card.imageUrl == core::Constants::GUEST_URL) return;

    // The list may have been replaced by the time the picture is here.
    Service<Http>().DownloadImage(card.imageUrl, Guard([this, url = card.imageUrl](const std::string& bytes) {
                                      const Sprite picture = SpriteFromPicture(bytes);
                                      if (picture.empty()) return;
                                      // Looked up by URL, so each seat that shares the picture
                                      // gets it, and none does if the list has changed to other
                                      // people.
                                      for (NetworkPlayerData& shown : playersData) {
                                          if (shown.playerProfile && shown.playerProfile->imageUrl == url)
                                              shown.playerProfile->sprite = picture;
                                      }
                                  }));
}

// ---- Votes

void NetworkManager::AddPlayerTurnOverReadyState(PlayerTurnOverReadyState vote) {
    // Leaves at most one vote per player, so counting votes counts voters.
    RemovePlayerTurnOverReadyState(vote.playerViewIndex);
    playerTurnOverReadyStates.push_back(vote);
}

void NetworkManager::RemovePlayerTurnOverReadyState(int playerId) {
    std::erase_if(playerTurnOverReadyStates, [&](const auto& vote) { return vote.playerViewIndex == playerId; });
}

TurnOverEventType NetworkManager::GetTurnOverVote(int playerId) const {
    const auto vote =
        std::ranges::find(playerTurnOverReadyStates, playerId, &PlayerTurnOverReadyState::playerViewIndex);
    return vote != playerTurnOverReadyStates.end() ? vote->turnOverEventType : TurnOverEventType::NONE;
}

bool NetworkManager::ArePlayersReadyToTurnOver() const {
    const auto votesFor = [this](TurnOverEventType type) {
        return std::ranges::count(playerTurnOverReadyStates, type, &PlayerTurnOverReadyState::turnOverEventType);
    };
    // A single SHOT_OVER vote makes TIME_OVER votes worthless. With two players voting one of
    // each, 1 of 2 agree and the turn goes on until the other also votes SHOT_OVER; two TIME_OVER
    // votes alone are enough.
    const auto shotOver = votesFor(TurnOverEventType::SHOT_OVER);
    const auto agreeing = shotOver > 0 ? shotOver : votesFor(TurnOverEventType::TIME_OVER);
    // The first test keeps an empty vote from passing when nobody is counted as present. More
    // votes than players can occur when someone drops out after voting.
    return agreeing > 0 && agreeing >= GetNumberOfRealPlayers();
}

void NetworkManager::AddPlayerPlayAgainReadyState(int playerId) {
    // Repeated requests are ignored, because readiness compares the length of this list with the
    // number of players.
    if (!std::ranges::count(playerPlayAgainReadyStates, playerId)) playerPlayAgainReadyStates.push_back(playerId);
}

bool NetworkManager::ArePlayersReadyToPlayAgain() const {
    return std::ssize(playerPlayAgainReadyStates) == GetNumberOfRealPlayers();
}

}  // namespace game::online

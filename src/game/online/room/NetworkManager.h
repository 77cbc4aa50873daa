#pragma once

#include "game/online/room/BaseNetwork.h"
#include "game/online/room/NetworkPlayerData.h"

namespace game::online {

class PunNetwork;

enum class TurnOverEventType { SHOT_OVER, TIME_OVER, NONE };

/// One person's vote that the turn is over.
struct PlayerTurnOverReadyState {
    /// The player id of the voter's own seat.
    int playerViewIndex = 0;
    TurnOverEventType turnOverEventType = TurnOverEventType::NONE;
};

/// Who sits where in the online match, and what they have voted for.
class NetworkManager final : public Component {
public:
    static inline Ref<NetworkManager> Instance;

    explicit NetworkManager(GameObject& object);

    /// Also empties the seat list.
    void SetNetwork(BaseNetwork* newNetwork);
    void PerformReset() { playersData.clear(); }

    // The pointers last until the seat list changes, and are null when there is no such seat.
    NetworkPlayerData* GetMyPlayerData();
    /// In one against one.
    NetworkPlayerData* GetOpponentPlayerData();
    std::vector<NetworkPlayerData*> GetOpponentPlayerDatas();
    /// The local player's partner.
    NetworkPlayerData* GetMyTeamPlayerData();
    /// The seat of the person with that number in the room.
    NetworkPlayerData* FindPerson(int roomNumber);
    NetworkPlayerData* FindSeat(const rules::BasePlayer& player);

    rules::BasePlayer* GetLocalPlayer();
    /// 0 when there is no local seat.
    int GetMyLocalIndex() const;
    static int GetNetworkId(const rules::BasePlayer* player);
    int GetLocalPlayerViewId() { return GetNetworkId(GetLocalPlayer()); }
    /// Whether that player id is the seat of the person with that number in the room.
    bool IsSeatOf(int playerId, int roomNumber);
    /// How many must vote. In one against one that includes an opponent who has dropped out.
    int GetNumberOfRealPlayers() const;

    /// Gives the seat's card its picture, which for another person may arrive later.
    void GetPlayerSpriteFromUrl(NetworkPlayerData& seat);

    /// Replaces the same player's earlier vote.
    void AddPlayerTurnOverReadyState(PlayerTurnOverReadyState vote);
    void RemovePlayerTurnOverReadyState(int playerId);
    /// NONE when that player has not voted.
    TurnOverEventType GetTurnOverVote(int playerId) const;
    /// Everybody has voted, and alike: whoever saw the time run out must first see the late shot come to rest.
    bool ArePlayersReadyToTurnOver() const;
    void ResetTurnOverReadyState() { playerTurnOverReadyStates.clear(); }

    void AddPlayerPlayAgainReadyState(int playerId);
    bool ArePlayersReadyToPlayAgain() const;
    void ResetPlayAgainReadyState() { playerPlayAgainReadyStates.clear(); }

    Ref<BaseNetwork> network;
    Ref<PunNetwork> punNetwork;
    /// In seat order.
    std::vector<NetworkPlayerData> playersData;

private:
    void Awake() override { Instance = this; }

    std::vector<PlayerTurnOverReadyState> playerTurnOverReadyStates;
    /// The player ids of those who have asked for a rematch.
    std::vector<int> playerPlayAgainReadyStates;
};

}  // namespace game::online

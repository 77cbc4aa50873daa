#pragma once

#include "game/Game.h"
#include "game/core/Enums.h"

namespace game::board {
class Coin;
class PlayerSide;
class Striker;
}  // namespace game::board

namespace game::core {
struct PlayerProfile;
}

namespace game::screens {
class PlayerTeamView;
}

namespace game::rules {

class BasePlayer;
class PlayerCoins;
struct TeamData;

/// One or two seats that play the same colour, and what they have pocketed. The match controller owns it.
class PlayerTeam final : public Tracked {
public:
    /// What the team remembers of a seat, so that the match can go on after its player has left.
    struct Slot {
        int playerId = 0;
        /// The place in the turn order.
        int index = 0;
        Ref<board::PlayerSide> side;
    };

    PlayerTeam();
    ~PlayerTeam();

    void InitCoins(core::CoinType type);
    /// For a new match. A match that runs without a screen has no panel.
    void Init(screens::PlayerTeamView* panel);
    /// For a resumed match, after `InitCoins` and the seats' `Init`.
    void Init(screens::PlayerTeamView* panel, const TeamData& teamData);
    void InitXPLevels();

    void AddPlayer(BasePlayer& player);
    /// A seat whose player left before this device joined.
    void AddEmptySlot(Slot slot);
    /// -1 for a seat of another team.
    int GetIndexOfPlayerInTeam(const BasePlayer* player) const;
    /// 0 when no seat has that id.
    int GetIndexOfPlayer(int id) const;

    void AddCoins(const std::vector<Ref<board::Coin>>& coinsToAdd, BasePlayer* shooter = nullptr);
    /// Keeps the coin, unless it pays off a debt and goes straight back.
    void AddCoin(board::Coin& coin, BasePlayer* shooter = nullptr);
    /// Puts the first kept coin of that type back on the board, and tells whether there was one.
    bool ReturnCoin(core::CoinType type, BasePlayer* shooter);
    /// The penalty of carrom and pool disk: one of the team's own coins goes back.
    void Due(BasePlayer* shooter = nullptr);
    /// The penalty of free style: a white coin, else a black one, else the queen goes back with its points.
    void DuePointBased(BasePlayer* shooter = nullptr);

    /// The kind of match, for analytics.
    static std::string GetStringGame();

    /// A seat is absent once its player has left; `slots` has the same order.
    std::vector<Ref<BasePlayer>> players;
    std::vector<Slot> slots;
    std::vector<Ref<board::Striker>> myStriker;
    std::vector<std::string> playerUserNames;
    /// Empty in a local match.
    std::vector<core::PlayerProfile> playerProfiles;
    Ref<screens::PlayerTeamView> view;

    core::CoinType coinType = core::CoinType::NONE;
    /// The puck picture.
    int coinIndex = 0;
    Ref<PlayerCoins> myCoins;
    /// Pocketed and kept, in the order of their credit.
    std::vector<Ref<board::Coin>> coins;
    int dueCounter = 0;
    int score = 0;
    /// The length of a turn, in seconds.
    float totalPlayerTime = 0;
    bool isOurCoinPocketedOnce = false;
    bool isKingCoverDoneByTeam = false;
    bool isTeamCoveringQueen = false;
    bool isMyTeamTurn = false;
};

}  // namespace game::rules

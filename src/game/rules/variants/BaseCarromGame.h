#pragma once

#include "game/Game.h"
#include "game/core/Enums.h"

namespace game::board {
class Coin;
class ShotInfo;
struct CoinPosition;
}  // namespace game::board

namespace game::rules {

class BaseGameMode;
class BasePlayer;
class PlayerTeam;
struct GameData;
struct RejoinGameData;

/// The judgement of a shot.
struct NextTurnData {
    bool isGameOver = false;
    bool isChangeTurn = false;
    /// Real seconds.
    float startTurnDelay = 0;
};

/// A rule variant: it opens a record for each shot, judges the shot and starts the next turn.
class BaseCarromGame : public Component {
public:
    BaseCarromGame(GameObject& object, core::CarromGame carromGame);

    virtual std::string GetName() const = 0;
    /// Whether the teams' coins wear their owners' puck sets.
    virtual bool IsPuckSpriteChange() const { return false; }
    virtual bool IsKingCoverDone() const;
    /// What the team's panel counts; negative while the team owes coins.
    virtual int GetCoinCount(const PlayerTeam* team) const;
    virtual void ShowPlayerCoinTypeFeedback(int coinIndex);
    void PlayPocketSFX(const board::Coin* coin = nullptr);

    /// The layout for the match's coin count.
    const board::CoinPosition& GetCoinPosition() const;
    /// Repeats a rotation only after all of the layout's have been handed out.
    int GetRandomRotation();

    virtual void Init(BaseGameMode* controller);
    /// The controller's current seat is the one that the record's shot belongs to.
    void RejoinInit(BaseGameMode* controller, const RejoinGameData& record);

    void OnTurnStart();
    void OnTurnResume();
    /// Judges the shot of the seat on turn, unless it has been judged before.
    void OnTurnEnd();
    /// As the last judgement said.
    void StartNextTurn();
    /// Without the judgement's delay.
    void StartNextTurn(bool forceNextTurn);
    void NextTurnCalculation(bool isChangeTurn);
    /// A foul's delay is running.
    bool IsNextTurnPending() const { return nextTurn.IsRunning(); }

    /// The turn of a seat whose player has left a match of two against two.
    void VirtualTurnStart();
    void VirtualTurnOver();

    /// `readerTeam` is the team of the player who will read it; without one, the writer's opponents.
    GameData GetRejoinGameData(const PlayerTeam* readerTeam = nullptr) const;
    /// Rebuilds the match under the current controller. A faulty snapshot changes nothing in the match: the answer is
    /// false and the controller's `OnRejoinFailed` has run.
    bool SetRejoinGameData(const GameData& data);

    const core::CarromGame carromGame;
    Ref<BaseGameMode> baseGameMode;
    std::shared_ptr<board::ShotInfo> shotInfo;
    /// The rematches of the current run of matches.
    int numberOfMatchesPlayed = 0;
    NextTurnData nextTurnData;

protected:
    /// Who played the shot. There is no seat when its player has left.
    struct Shooter {
        PlayerTeam& team;
        BasePlayer* seat;
    };
    using Coins = std::vector<Ref<board::Coin>>;

    /// Whose coins are laid out: those of pool disk have no queen.
    virtual core::FreeStyleMode GetCoinSet() const = 0;
    /// Gives the same answer before and after `ApplyRules`, since a snapshot of a judged shot does not hold it.
    virtual bool IsChangeTurn(const PlayerTeam& team) const = 0;
    virtual void ApplyRules(const Shooter& shooter) = 0;
    /// Null while the match goes on. Unless overridden, by the teams' own colours.
    virtual PlayerTeam* FindWinner(PlayerTeam& shootingTeam) const;
    virtual bool IsQueenHintDue(const PlayerTeam& /*team*/) const { return false; }
    virtual void OnKingCoverDone(const Shooter& shooter);

    virtual std::string WriteRecord(RejoinGameData record) const;
    virtual bool ReadRecord(const GameData& data);
    bool CanRestore(const GameData& data, const RejoinGameData& record, core::FreeStyleMode coinSet) const;
    void Restore(const GameData& data, RejoinGameData record);

    // Steps that the variants share.
    static void ReturnToBoard(const Coins& coins);
    static void ReturnQueen();
    static void Credit(const Shooter& shooter, const Coins& coins);
    static void StartCovering(const Shooter& shooter);
    void DelayNextTurn();
    void ReturnQueenAfterFoul(const Shooter& shooter);
    void RulesForCoveringQueen(const Shooter& shooter, bool hasPottedCover);
    void CreditOpponentCoins(const Shooter& shooter);
    /// In the hint box, and only to the people who played the shot.
    void Tell(const Shooter& shooter, std::string_view message) const;

private:
    /// Whether the shooter was covering.
    static bool StopCovering(const Shooter& shooter);
    void OpenShot(PlayerTeam& team, BasePlayer* seat);
    void ShowQueenHint() const;
    void Judge(const Shooter& shooter);
    void PlaceOutsideCoin();
    Routine DoStartNextTurn(bool isChangeTurn, float delay);

    std::vector<int> usedRotationsArray;
    /// The seat that `shotInfo` belongs to. The next turn counts from it, whoever has come or gone since.
    int shotSeat = 0;
    RoutineHandle nextTurn;
};

}  // namespace game::rules

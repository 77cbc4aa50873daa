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
    virtual const board::CoinPosition& GetCoinPosition() const;
    /// Repeats a rotation only after all of the layout's have been handed out.
    int GetRandomRotation();

    virtual void Init(BaseGameMode* controller);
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
};

}  // namespace game::rules

#pragma once

#include "game/Game.h"
#include "game/board/actions/ActionHandler.h"
#include "game/core/Enums.h"

namespace game::board {
class Coin;
class PlayerSide;
class StrikerPowerView;
}  // namespace game::board

namespace game::core {
struct PlayerProfile;
}

namespace game::rules {

class PlayerTeam;

/// One place at the board: a side, a striker, a team, and an action machine that makes one shot a turn.
class BasePlayer : public Component {
public:
    /// With a new striker.
    virtual void Init(board::PlayerSide& side, int index, PlayerTeam& team);
    /// With the striker that the match already holds for that index.
    virtual void Init(board::PlayerSide& side, int index, PlayerTeam& team, bool isRejoin);
    /// Without a team, for scenes that have no match. It initialises the striker too.
    virtual void Init(board::PlayerSide& side, int index, board::Striker& striker);

    virtual void TurnStart(bool isFirstTurn);
    /// `time` is what is left of the turn, in seconds.
    virtual void OnTurnResume(float time);
    /// Has the shot judged. Starting the next turn is left to the kind of seat.
    virtual void TurnOver();
    virtual void HitStriker(float power);
    virtual void OnMoveStart() {}
    virtual void SendChatMessage(int /*messageIndex*/) {}
    /// Identifies the seat in snapshots and messages.
    virtual int GetPlayerID() const { return index; }
    virtual void AnimateCamera() {}
    virtual void OnTimeOver() { TurnOver(); }
    /// Lets the striker's ring react to the player's input.
    virtual void RegisterStrikerActions();
    /// Undoes that, and both of the relays below.
    virtual void DeregisterStrikerActions();
    virtual void OnForceTurnOver() {}
    /// The slider that places this seat's striker: the match screen's, or none without that screen.
    virtual board::StrikerPowerView* PlacementSlider() const;

    /// Starts the aiming.
    void ActivateInitialAction();
    /// Shows the striker where it stands, and then starts the aiming.
    void ShowStriker();
    /// Gives the team's coins that look, if the variant allows it.
    void ChangePlayerCoinSprites(int puckIndex);

    // The team's credits and penalties, with this seat as the shooter.
    void AddCoins(const std::vector<Ref<board::Coin>>& coinsToAdd);
    void AddCoin(board::Coin& coin);
    void Due();
    void DuePointBased();

    void RaiseOnSliderPress() { onSliderPress.Raise(); }
    void RaiseOnSliderPressOver() { onSliderPressOver.Raise(); }
    void RaiseOnDragStart() { onDragStart.Raise(); }
    void RaiseOnDragOver() { onDragOver.Raise(); }

    const core::PlayerType type;
    /// The place in the turn order.
    int index = 0;
    Ref<board::PlayerSide> side;
    Ref<board::Striker> striker;
    Ref<board::ActionHandler> actionHandler;
    Ref<PlayerTeam> team;
    bool isMyTurn = false;
    bool isCoveringQueen = false;
    bool isFirstTurn = true;

    // What the player does, or what the computer and replays pretend that a player does.
    Event<> onSliderPress;
    Event<> onSliderPressOver;
    Event<> onDragStart;
    Event<> onDragOver;

protected:
    /// The subclass's constructor goes on to call `AddActions`.
    BasePlayer(GameObject& object, core::PlayerType type) : Component(object), type(type) {}

    template <class Aim = board::StrikerAimAction, class Power = board::StrikerPowerAction>
    void AddActions() {
        Aim& aim = gameObject.Add<Aim>();
        Power& power = gameObject.Add<Power>();
        actionHandler = gameObject.Add<board::ActionHandler>(aim, power);
    }

    void OnEnable() override;
    void OnDisable() override;

    /// A copy of the plain striker template.
    virtual board::Striker& CreateStriker();
    /// Gives the striker and the team the skins and stats of a player's card. Call it after `Init`.
    void ApplyCard(const core::PlayerProfile& card);
    /// Gives the striker the look and the stats of that catalogue entry, and the team, if any, its turn length.
    void EquipStriker(int strikerId, int level);

    /// Puts the seat back on turn and aiming, without a timer.
    void RestoreTurn();
    void SetCoinsShining(bool isShining);

    /// Makes the striker's ring react to this seat's four events.
    void RelayEventsToStriker();
    /// Makes the player's input raise this seat's four events.
    void RelayInputToEvents();

private:
    void TakeSeat(board::PlayerSide& newSide, int newIndex, PlayerTeam& newTeam);
    void ShowTurnOnPanel();
    void ShowAimGuide();
    void HideAimGuide();
};

}  // namespace game::rules

#pragma once

#include "game/Game.h"

namespace game::rules {
class BasePlayer;
}

namespace game::board {

class ActionHandler;
class Striker;

enum class ActionType { NONE, ROTATE_COINS, STRIKER_AIM, STRIKER_POWER };

/// One state of a seat's action machine. Its frame callbacks run only while it is the current one.
class BaseAction : public Component {
public:
    BaseAction(GameObject& object, ActionType type);

    virtual void Init(ActionHandler& handler);
    virtual bool CanActive() { return false; }
    virtual void Activate();
    virtual void Deactivate();

    const ActionType type;
    bool isActive = false;
    Ref<ActionHandler> actionHandler;

protected:
    rules::BasePlayer& Seat() const;
    Striker& SeatStriker() const;
};

/// The seat is idle.
class NullAction final : public BaseAction {
public:
    explicit NullAction(GameObject& object) : BaseAction(object, ActionType::NONE) {}
};

}  // namespace game::board

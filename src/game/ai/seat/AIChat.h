#pragma once

#include <optional>

#include "game/Game.h"

namespace game::rules {
class BasePlayer;
}

namespace game::ai {

BOOST_DEFINE_ENUM_CLASS(ChatOccasion, OpponentPuckPocket, OpponentMyPuckPocket, OpponentFoulPocket, OpponentMessage,
                        MyPuckPocket, MyFoulPocket)

/// Lets a computer seat that is presented as an online player answer the match with quick chat.
class AIChat final : public Component {
public:
    AIChat(GameObject& object, rules::BasePlayer& myPlayer) : Component(object), myPlayer(myPlayer) {}

    // Heard by every computer seat while the match counts as online. An opponent is any person, and "my" any computer.
    static void RaiseOnOpponentPuckPocket() { Raise(ChatOccasion::OpponentPuckPocket); }
    static void RaiseOnOpponentMyPuckPocket() { Raise(ChatOccasion::OpponentMyPuckPocket); }
    static void RaiseOnOpponentStrikerFoul() { Raise(ChatOccasion::OpponentFoulPocket); }
    static void RaiseOnOpponentMessage() { Raise(ChatOccasion::OpponentMessage); }
    static void RaiseOnMyPuckPocket() { Raise(ChatOccasion::MyPuckPocket); }
    static void RaiseOnMyStrikerFoul() { Raise(ChatOccasion::MyFoulPocket); }

    /// Nobody types while aiming: until the turn is over, the last line thought of waits.
    void OnAITurnExecutionStart() { isShooting = true; }
    void OnAITurnExecutionFinish();

private:
    static void Raise(ChatOccasion occasion);

    void OnEnable() override { onOccasion.Add(this, &AIChat::Answer); }
    void OnDisable() override { onOccasion.Remove(this, &AIChat::Answer); }
    void Answer(ChatOccasion occasion);
    void SendThisMessage(int index);
    void SendMessage(int index);

    static inline Event<ChatOccasion> onOccasion;

    rules::BasePlayer& myPlayer;
    bool isShooting = false;
    std::optional<int> pendingMessageToSend;
};

}  // namespace game::ai

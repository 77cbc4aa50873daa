#pragma once

#include "game/screens/match/MatchPopup.h"

namespace game::screens {

/// The quick chat: a list of canned lines.
class ChatView : public MatchPopup {
public:
    static constexpr auto kLayout = "screens/ChatView";

    explicit ChatView(GameObject& object);

    void InitChatData();
    void SendChat(int chatIndex);

    void RegisterOnClickAction(Action action) { actionToCall = std::move(action); }
    void DeregisterOnClickAction() { actionToCall = {}; }
};

}  // namespace game::screens

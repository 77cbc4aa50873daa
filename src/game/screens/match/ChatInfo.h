#pragma once

#include "game/Game.h"

namespace game::screens {

/// One line of the quick chat.
class ChatInfo : public Component {
public:
    static constexpr auto kLayout = "screens/ChatInfo";

    explicit ChatInfo(GameObject& object);

    void Init(int chatIndex);

private:
    void OnSendChat();

    Text textMessage{Find("buttonSendChat")};
    int index = 0;
};

}  // namespace game::screens

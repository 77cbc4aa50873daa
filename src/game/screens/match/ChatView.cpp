/*
 * Builds one row per chat line and sends the line that is picked. `SendChat` closes the popup,
 * shows the line at the local player's seat and passes it to the room in a pure online game. A
 * pure online one-on-one ends there; otherwise the AI chat is told as well.
 */
#include "game/screens/match/ChatView.h"

#include "game/ai/seat/AIChat.h"
#include "game/core/data/DataManager.h"
#include "game/core/match/GameManager.h"
#include "game/core/views/GameplayUIManager.h"
#include "game/online/room/NetworkManager.h"
#include "game/rules/modes/BaseGameMode.h"
#include "game/rules/seats/PlayerTeam.h"
#include "game/screens/match/ChatInfo.h"
#include "game/screens/match/GameplayView.h"
#include "game/screens/match/PlayerTeamView.h"

namespace game::screens {

ChatView::ChatView(GameObject& object) : MatchPopup(object) {
    Button(Find("buttonClose")).OnClick(this, [this] { OnClose(); });
}

void ChatView::InitChatData() {
    GameObject& parent = Find("rows");
    for (int i = 0; i < std::ssize(core::DataManager::Instance->chatData.chats); ++i) parent.Spawn<ChatInfo>().Init(i);
}

void ChatView::SendChat(int chatIndex) {
    // Rows can still be pressed while the popup closes; without this check a second press would
    // send another line.
    if (IsClosing()) return;
    OnClose();
    const auto& game = *core::GameManager::Instance;
    auto& views = *core::GameplayUIManager::Instance;
    const bool isOneVsOne = game.gameType == core::GameType::OneVsOne;
    online::NetworkManager& room = *online::NetworkManager::Instance;
    const bool hasRoomSeat = game.IsPureOnlineGame() && room.GetLocalPlayer();
    // Without a seat in the room, the sender is the first slot of the local team.
    const int myId = hasRoomSeat ? room.GetLocalPlayerViewId() : game.currentGameMode->myTeam->slots.at(0).playerId;
    if (isOneVsOne) {
        views.gameplayView->playerTeamViews.at(0)->ShowMessage(chatIndex, 0);
    } else {
        views.OnChatReceive(chatIndex, myId);
    }
    if (game.IsPureOnlineGame()) {
        room.network->OnSendChat(chatIndex, myId);
        if (isOneVsOne) return;
    }
    ai::AIChat::RaiseOnOpponentMessage();
}

}  // namespace game::screens

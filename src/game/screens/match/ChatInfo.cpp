/*
 * Fills one quick-chat row with the translated line at its index. A click plays the button sound
 * and passes that index, not the text, on to `ChatView::SendChat`.
 */
#include "game/screens/match/ChatInfo.h"

#include "game/core/SoundManager.h"
#include "game/core/data/DataManager.h"
#include "game/core/text/LocalizationManager.h"
#include "game/core/views/GameplayUIManager.h"
#include "game/screens/match/ChatView.h"

namespace game::screens {

ChatInfo::ChatInfo(GameObject& object) : Component(object) {
    Button(*textMessage).OnClick(this, &ChatInfo::OnSendChat);
}

void ChatInfo::Init(int chatIndex) {
    index = chatIndex;
    textMessage.SetText(
        core::LocalizationManager::GetTranslation(core::DataManager::Instance->chatData.chats.at(chatIndex)));
}

void ChatInfo::OnSendChat() {
    core::SoundManager::PlayButtonSFX();
    core::GameplayUIManager::Instance->panelChatView->SendChat(index);
}

}  // namespace game::screens

/*
 * Shows a short notice about one friend and turns a press on its button into a one-against-one
 * challenge. ShowView first checks that the player is free and the friend is known, keeps a copy
 * of the record, and starts the timer that hides the notice. OnChallenge uses that copy to open
 * the room selection and to select the friend's row.
 */
#include "game/friends/FriendOnlineView.h"

#include "engine/scene/Scenes.h"
#include "game/core/AssetManager.h"
#include "game/core/Constants.h"
#include "game/core/login/UserHandler.h"
#include "game/core/match/GameManager.h"
#include "game/core/text/LocalizationManager.h"
#include "game/core/views/CommonUIManager.h"
#include "game/core/views/UIManager.h"
#include "game/friends/ChallengeView.h"
#include "game/friends/FriendsView.h"
#include "game/friends/RoomSelectionChallenge.h"
#include "game/rules/modes/OnlineGameMode.h"

namespace game::friends {
namespace {

constexpr float kShownSeconds = 5;

}  // namespace

FriendOnlineView::FriendOnlineView(GameObject& object) : BaseView(object) {
    Button(Find("buttonChallenge")).OnClick(this, &FriendOnlineView::OnChallenge);
    Button(Find("buttonClose")).OnClick(this, [this] { popUpAnimation->HideView(); });
}

void FriendOnlineView::ShowView(const std::string& id) {
    // The challenge panel may be null, so it is tested before its object is asked.
    const auto& challenge = core::CommonUIManager::Instance->panelChallengeView;
    if (Scenes::Active().buildIndex != core::Constants::kMenuSceneIndex ||
        core::GameManager::Instance->gameState != core::GameState::NONE ||
        (challenge && challenge->gameObject.IsActiveInHierarchy()))
        return;
    const services::ZarideFacebookFriend* found = core::UserHandler::Instance->FindFriend(id);
    if (!found) return;
    BaseView::ShowView();
    // A copy, because OnChallenge runs later, when the pointer from FindFriend may no longer hold.
    friendData = *found;
    textPlayerName.SetText(friendData.FacebookName);
    textSubText.SetText(core::LocalizationManager::GetTranslation("is online now"));
    imageProfile.SetSprite(friendData.profile.empty() ? core::AssetManager::Instance->spriteDefaultAvtaar
                                                      : friendData.profile);
    popUpAnimation->CancelHide();
    popUpAnimation->ShowView();
    StartCoroutine(HideLater());
}

Routine FriendOnlineView::HideLater() {
    co_await Seconds(kShownSeconds);
    popUpAnimation->HideView();
}

void FriendOnlineView::OnChallenge() {
    core::UIManager& menu = *core::UIManager::Instance;
    // The panels are reset before the room selection opens, and mode, match and type are set
    // before it too, in the same way as in Friend::OnChallange.
    menu.ResetAllPanels();
    core::GameManager& game = *core::GameManager::Instance;
    game.currentGameMode = game.onlineGameMode.Get();
    game.matchMode = core::MatchMode::FRIENDLY_MATCH;
    game.gameType = core::GameType::OneVsOne;
    menu.panelRoomSelectionChallengeView->ShowView(friendData);
    menu.panelFriendsView->SelectFriend(friendData.FacebookID);
    popUpAnimation->HideView();
}

}  // namespace game::friends

/*
 * Opens the online room picker and leads back from it to the main menu. Showing it also brings up
 * the top bar, reloads the carousel and names the mode. The back button and the device's back key
 * share one way out.
 */
#include "game/screens/rooms/RoomSelection.h"

#include "game/core/AssetManager.h"
#include "game/core/match/GameManager.h"
#include "game/core/text/LocalizationManager.h"
#include "game/core/views/PopUpAnimation.h"
#include "game/core/views/UIManager.h"
#include "game/rules/variants/BaseCarromGame.h"
#include "game/screens/menu/MainView.h"
#include "game/screens/menu/TopbarView.h"
#include "game/screens/rooms/PopUpInformation.h"
#include "game/screens/rooms/Scroller.h"

namespace game::screens {

using core::GameManager;
using core::UIManager;

RoomSelection::RoomSelection(GameObject& object, PopUpInformation& information)
    : BaseView(object), scroller(Find("scroller").Add<Scroller>()), popUpInformation(information) {
    Button(Find("buttonBackToHome")).OnClick(this, &RoomSelection::OnBack);
}

void RoomSelection::ShowView() {
    BaseView::ShowView();
    UIManager::Instance->panelTopbarView->ShowView();
    // Reloading at each opening picks up a changed room list and fits the opening card to the
    // player's present coins.
    scroller->LoadRoomData();

    const GameManager& game = *GameManager::Instance;
    const std::string mode = game.gameType == core::GameType::TwoVsTwo ? "2 vs 2" : game.currentCarromGame->GetName();
    Text(Find("textGameMode")).SetText(core::LocalizationManager::GetTranslation(mode));
    Image(Find("imageGameMode")).SetSprite(core::AssetManager::Instance->GetCurrentGameModeSprite());
}

void RoomSelection::Update() {
    // While a popup is on, the key is ignored here, so the screen beneath does not close.
    if (Input().backWentDown && !core::PopUpAnimation::isPanelOn) OnBack();
}

void RoomSelection::OnBack() {
    HideView();
    // Otherwise the next play press on a room card would still be taken as a friend's challenge.
    GameManager::Instance->matchMode = core::MatchMode::NORMAL;
    popUpInformation->HideView();
    UIManager::Instance->panelMainView->ShowView();
}

}  // namespace game::screens

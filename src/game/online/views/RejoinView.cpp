/*
 * Wires the two buttons of the rejoin prompt: one passes the choice on to UserHandler, the other
 * clears the rejoin record and brings back the main view. Both hide the prompt.
 */
#include "game/online/views/RejoinView.h"

#include "game/core/login/UserHandler.h"
#include "game/core/views/UIManager.h"
#include "game/online/room/PunNetwork.h"
#include "game/screens/menu/MainView.h"

namespace game::online {

RejoinView::RejoinView(GameObject& object) : BaseView(object) {
    Button(Find("buttonRejoin")).OnClick(this, &RejoinView::OnYes);
    Button(Find("buttonGiveUp")).OnClick(this, &RejoinView::OnNo);
}

void RejoinView::OnYes() {
    HideView();
    core::UserHandler::Instance->OnRejoin();
}

void RejoinView::OnNo() {
    PunNetwork::ClearRejoinRecord();
    core::UIManager::Instance->panelMainView->ShowView();
    HideView();
}

}  // namespace game::online

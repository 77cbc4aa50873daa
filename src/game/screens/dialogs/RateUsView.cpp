/*
 * Sorts players by their answer, opening the store page for a good one and a support mail for a
 * bad one, and then hides the pop-up. The close button hides it without opening anything.
 */
#include "game/screens/dialogs/RateUsView.h"

#include "base/Product.h"
#include "engine/services/Device.h"
#include "game/core/Links.h"
#include "game/core/data/DataManager.h"
#include "game/screens/rooms/Scroller.h"

namespace game::screens {

RateUsView::RateUsView(GameObject& object) : BaseView(object) {
    object.Add<SwipeLock>();
    Button(Find("buttonAwesome")).OnClick(this, &RateUsView::OnAwesome);
    Button(Find("buttonNotGood")).OnClick(this, &RateUsView::OnNotGood);
    Button(Find("buttonClose")).OnClick(this, &RateUsView::OnClose);
}

void RateUsView::OnAwesome() {
    Service<Device>().OpenUrl(core::Links::Load().storePage);
    OnClose();
}

void RateUsView::OnNotGood() {
    // Puts the player's id in the mail, which ties the message to an account.
    const std::string body = "id : " + core::DataManager::Instance->playerData._id;
    Service<Device>().OpenUrl(core::Links::Load().SupportMailUrl(base::kProductName, body));
    OnClose();
}

}  // namespace game::screens

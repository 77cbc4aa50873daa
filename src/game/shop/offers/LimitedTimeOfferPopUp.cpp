#include "game/shop/offers/LimitedTimeOfferPopUp.h"

#include "game/core/data/DataManager.h"
#include "game/economy/offers/LimitedTimeOfferManager.h"
#include "game/shop/offers/LimitedTimeOfferView.h"

namespace game::shop {

LimitedTimeOfferPopUp::LimitedTimeOfferPopUp(GameObject& object) : BaseView(object) {
    // A purchase that begins here is reported as made from the home screen.
    object.Add<LimitedTimeOfferView>("HOME");
    Button(Find("buttonClose")).OnClick(this, [this] { HideView(); });
}

void LimitedTimeOfferPopUp::ShowView() {
    if (!economy::LimitedTimeOfferManager::Instance->isOn) return;
    popUpAnimation->ShowView();
    core::DataManager::Instance->CanShowLimitedStrikerPack = false;
}

}  // namespace game::shop

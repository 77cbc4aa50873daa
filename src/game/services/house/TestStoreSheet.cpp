#include "game/services/house/TestStoreSheet.h"

namespace game::services {

TestStoreSheet::TestStoreSheet(GameObject& object) : BaseView(object) {
    Button(Find("buttonBuy")).OnClick(this, [this] { Answer(true); });
    Button(Find("buttonCancel")).OnClick(this, [this] { Answer(false); });
}

void TestStoreSheet::ShowView(const engine::Store::Listing& listing, std::string_view price,
                              std::function<void(bool)> onAnswer) {
    // A sheet still open for another product is answered first, as the player had cancelled it.
    if (answer) std::exchange(answer, {})(false);
    answer = std::move(onAnswer);
    textProduct.SetText(listing.id);
    textPrice.SetText(price);
    popUpAnimation->CancelHide();
    popUpAnimation->ShowView();
}

void TestStoreSheet::Answer(bool isBought) {
    if (!answer || popUpAnimation->IsClosing()) return;
    popUpAnimation->HideView();
    std::exchange(answer, {})(isBought);
}

}  // namespace game::services

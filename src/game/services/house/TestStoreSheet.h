#pragma once

#include "engine/services/Store.h"
#include "game/core/views/BaseView.h"
#include "game/core/views/PopUpAnimation.h"

namespace game::services {

/// The test store's question: buy this, for nothing?
class TestStoreSheet : public core::BaseView {
public:
    static constexpr auto kLayout = "services/TestStoreSheet";

    explicit TestStoreSheet(GameObject& object);

    using BaseView::ShowView;
    /// `answer` runs once, with whether the player bought it.
    void ShowView(const engine::Store::Listing& listing, std::string_view price, std::function<void(bool)> answer);

private:
    void Answer(bool isBought);

    Text textProduct{Find("textProduct")};
    Text textPrice{Find("textPrice")};
    Ref<core::PopUpAnimation> popUpAnimation =
        gameObject.Add<core::PopUpAnimation>(core::PopUpMotion{.canBeBack = false});
    std::function<void(bool)> answer;
};

}  // namespace game::services

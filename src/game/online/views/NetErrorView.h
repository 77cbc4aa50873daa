#pragma once

#include "game/core/views/BaseView.h"

namespace game::online {

/// Explains why coins have just jumped: the board was corrected to match the shooter's. It hides itself.
class NetErrorView final : public core::BaseView {
public:
    static constexpr auto kLayout = "online/NetErrorView";
    static constexpr float kSeconds = 2;

    using BaseView::BaseView;

private:
    void OnEnable() override { Invoke(kSeconds, Bind(this, &NetErrorView::HideView)); }
};

}  // namespace game::online

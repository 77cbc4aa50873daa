#pragma once

#include "game/core/views/BaseView.h"

namespace game::core {

/// The busy overlay of the connection check before matchmaking.
class OnlineProcessView : public BaseView {
public:
    static constexpr auto kLayout = "core/OnlineProcessView";

    using BaseView::BaseView;
};

}  // namespace game::core

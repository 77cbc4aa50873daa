#pragma once

#include "game/core/views/BaseView.h"

namespace game::online {

/// Asks whether to go back into the unfinished match. The menu rejoins without asking, so nothing opens it.
class RejoinView final : public core::BaseView {
public:
    static constexpr auto kLayout = "online/RejoinView";

    explicit RejoinView(GameObject& object);

private:
    void OnYes();
    void OnNo();
};

}  // namespace game::online

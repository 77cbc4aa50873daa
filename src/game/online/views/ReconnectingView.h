#pragma once

#include "game/core/views/BaseView.h"

namespace game::online {

/// Covers the board from the start of a rejoin until the match has been restored.
class ReconnectingView final : public core::BaseView {
public:
    static constexpr auto kLayout = "online/ReconnectingView";

    using BaseView::BaseView;

private:
    void OnEnable() override { StartCoroutine(AnimateText()); }
    Routine AnimateText();

    Text reconnectText{Find("reconnectText")};
};

}  // namespace game::online

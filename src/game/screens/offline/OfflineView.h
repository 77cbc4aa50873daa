#pragma once

#include "game/core/views/BaseView.h"

namespace game::screens {

/// The home screen while the game plays without a connection.
class OfflineView : public core::BaseView {
public:
    static constexpr auto kLayout = "screens/OfflineView";

    explicit OfflineView(GameObject& object);

private:
    void OnEnable() override;
    void OnModeButtonClick();
    void OnConnect();
};

}  // namespace game::screens

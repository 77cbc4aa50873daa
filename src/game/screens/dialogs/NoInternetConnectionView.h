#pragma once

#include "game/core/views/BaseView.h"

namespace game::screens {

/// Offers Retry and, when the caller has somewhere offline to go, Play Offline.
class NoInternetConnectionView : public core::BaseView {
public:
    static constexpr auto kLayout = "screens/NoInternetConnectionView";

    explicit NoInternetConnectionView(GameObject& object);

    void ShowView() override { ShowView({}, {}); }
    void ShowView(Action retry, Action playOffline);

private:
    void OnEnable() override;
    void Choose(Action action, std::string_view buttonName);

    Button buttonPlayOffline{Find("buttonPlayOffline")};
    Action actionRetry;
    Action actionOffline;
};

}  // namespace game::screens

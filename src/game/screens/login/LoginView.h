#pragma once

#include "engine/services/AppleSignIn.h"
#include "game/core/Enums.h"
#include "game/core/views/BaseView.h"

namespace game::screens {

/// The first screen of a player without an account, and the way back in after a failed login.
class LoginView : public core::BaseView {
public:
    static constexpr auto kLayout = "screens/LoginView";

    explicit LoginView(GameObject& object);

private:
    void OnEnable() override;
    void OnLoginAsGuest();
    void OnFacebook();
    void OnLoginComplete(bool isSuccess);
    void OnAppleSignIn();
    void OnLogin(const AppleSignIn::Result& result);
    void LogIn(core::LoginType loginType);

    Button objAppleSignIn{Find("buttonApple")};
};

}  // namespace game::screens

/*
 * Declares a screen whose Init runs each time it is enabled, so whatever is done there is repeated
 * on every showing. Its buttons are looked up by name during construction.
 */
#pragma once

#include "engine/services/AppleSignIn.h"
#include "game/core/views/BaseView.h"

namespace game::core {
class PopUpAnimation;
}

namespace game::screens {

/// Sound, language, the account, the tutorial and the ways to the publisher.
class SettingsView : public core::BaseView {
public:
    static constexpr auto kLayout = "screens/SettingsView";

    explicit SettingsView(GameObject& object);

private:
    void OnEnable() override { Init(); }
    void Init();
    void OnSound();
    void OnFacebook();
    void OnLoginComplete(bool isSuccess);
    void OnSignInWithApple();
    void OnLoginComplete_AppleSignIn(const AppleSignIn::Result& result);
    static void OnLogout();

    // The strings must match the names of the objects, which can differ from the fields:
    // goFacebookButton is the object buttonLinkSocial.
    Button buttonSound{Find("buttonSound")};
    Button goFacebookButton{Find("buttonLinkSocial")};
    Button goAppleButton{Find("buttonLinkApple")};
    Button goLogoutButton{Find("buttonLogout")};
    Ref<core::PopUpAnimation> popUpAnimation;
};

}  // namespace game::screens

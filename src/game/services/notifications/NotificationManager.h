#pragma once

#include "game/Game.h"

namespace game::services {

/// Tells the server where to push messages for a player with a social account.
class NotificationManager : public Component {
public:
    static inline Ref<NotificationManager> Instance;

    using Component::Component;

    void UserLogin();
    /// Asks the server to forget that account's token.
    void RemoveFacebookId(const std::string& fbId);

private:
    void Awake() override { Instance = this; }
    void OnEnable() override;
    void OnDisable() override;
    void OnTokenReceived(const std::string& token);
    void SetFcmToken();

    std::string FcmToken;
    // Never reset, so that a dead server is not asked for ever.
    int currentRetry_setFcmToken = 0;
    int currentRetry_removeFacebookId = 0;
};

}  // namespace game::services

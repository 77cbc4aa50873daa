/*
 * Listens for the device's push token and hands it to the server for players signed in with
 * Facebook. Token and login can come in either order: both lead to UserLogin, which goes on only
 * when it has both. A token counts as known once the server accepts it.
 */
#include "game/services/notifications/NotificationManager.h"

#include "engine/services/Notifications.h"
#include "game/core/data/DataManager.h"
#include "game/services/backend/APIManager.h"

namespace game::services {
namespace {

// Retries beyond the first attempt, so at most four requests in a row; the two kinds of request
// count separately.
constexpr int numOfRetry = 3;

}  // namespace

void NotificationManager::OnEnable() {
    Service<engine::PushMessages>().Listen({
        .onToken = Guard([this](const std::string& token) { OnTokenReceived(token); }),
        .onMessage = [](const std::string& message) { Log::Info("Push message: {}", message); },
    });
}

void NotificationManager::OnDisable() {
    Service<engine::PushMessages>().Listen({});
}

void NotificationManager::OnTokenReceived(const std::string& token) {
    FcmToken = token;
    UserLogin();
}

void NotificationManager::UserLogin() {
    const core::PlayerData& player = core::DataManager::Instance->playerData;
    if (player.loginType != core::LoginType::FB || FcmToken.empty() || player.facebookId.empty()) return;
    SetFcmToken();
}

void NotificationManager::SetFcmToken() {
    // The saved token is the last one the server accepted, so an unchanged one costs no request.
    if (FcmToken == core::DataManager::Instance->FCMToken.Get()) return;
    // The token is copied, so the one saved is the one sent, even if FcmToken has changed
    // meanwhile.
    const auto done = Guard([this, token = FcmToken](bool isSuccess) {
        if (isSuccess) {
            core::DataManager::Instance->FCMToken = token;
        } else if (currentRetry_setFcmToken < numOfRetry) {
            ++currentRetry_setFcmToken;
            SetFcmToken();
        }
    });
    StartCoroutine(APIManager::Instance->DoSetFCMToken(FcmToken, done));
}

void NotificationManager::RemoveFacebookId(const std::string& fbId) {
    const auto done = Guard([this, fbId](bool isSuccess) {
        if (!isSuccess && currentRetry_removeFacebookId < numOfRetry) {
            ++currentRetry_removeFacebookId;
            RemoveFacebookId(fbId);
        }
    });
    StartCoroutine(APIManager::Instance->DoRomoveFacebookId(fbId, done));
}

}  // namespace game::services

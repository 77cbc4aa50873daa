/*
 * Runs the player's sign-in and profile queries over the SocialNetwork service and hands each
 * outcome to the callback stored for it. A login goes through OpenSheet or straight to
 * AllowFriends, and comes back by OnSignInResult or OnSignInCancelled, both of which end in
 * OnLoginComplete. GetMe sends a numbered query; OnGraphAnswer fills friendsProfile, downloads the
 * picture and only then stores getMeResponse and answers. Logging out moves the query number on,
 * so answers still under way are dropped.
 */
#include "game/friends/FacebookManager.h"

#include "engine/services/Http.h"
#include "game/core/AssetManager.h"
#include "game/core/data/DataManager.h"
#include "game/core/views/CommonUIManager.h"
#include "game/friends/InviteView.h"
#include "game/friends/SocialSignInView.h"
#include "game/services/notifications/LocalNotificationManager.h"

namespace game::friends {

using engine::SocialError;
using engine::SocialNetwork;

bool FacebookManager::IsLoggedIn() {
    return Service<SocialNetwork>().CurrentLogin().has_value();
}

void FacebookManager::Start() {
    // A login kept from an earlier run keeps what it was granted.
    if (const auto login = Service<SocialNetwork>().CurrentLogin()) {
        userID = login->userId;
        tempPerms = login->permissions;
    }
}

void FacebookManager::Login(std::function<void(bool)> callback) {
    services::LocalNotificationManager::AllowReminders(false);
    OpenSheet(false, std::move(callback));
}

// A player who is already signed in skips the sheet, yet the outcome still arrives through
// OnSignInResult, so onLogin must be set before AllowFriends is called.
void FacebookManager::LoginToAccessFriends(std::function<void(bool)> callback) {
    if (!IsLoggedIn()) return OpenSheet(true, std::move(callback));
    onLogin = std::move(callback);
    Service<SocialNetwork>().AllowFriends(Bind(this, &FacebookManager::OnSignInResult));
}

void FacebookManager::OpenSheet(bool asksFriends, std::function<void(bool)> callback) {
    onLogin = std::move(callback);
    core::CommonUIManager::Instance->panelSocialSignInView->ShowView(asksFriends);
}

void FacebookManager::OnSignInResult(SocialError error) {
    const auto login = Service<SocialNetwork>().CurrentLogin();
    if (error != SocialError::None || !login) return OnLoginComplete(false);
    userID = login->userId;
    core::DataManager::Instance->FacebookAccessToken = login->accessToken;
    // Permissions are added to those already held, not put in their place, and may repeat; test
    // for presence, not for an exact count.
    tempPerms.insert(tempPerms.end(), login->permissions.begin(), login->permissions.end());
    OnLoginComplete(true);
}

void FacebookManager::OnSignInCancelled() {
    OnLoginComplete(false);
}

void FacebookManager::OnLoginComplete(bool isSuccess) {
    services::LocalNotificationManager::AllowReminders(true);
    // The stored callback is emptied before it runs, so it is called once and may itself start
    // another login without losing the new callback.
    if (auto callback = std::exchange(onLogin, {})) callback(isSuccess);
}

void FacebookManager::GetMe(std::function<void(const std::optional<GetMeResponse>&)> callback) {
    if (!IsLoggedIn()) return callback(std::nullopt);
    onGetMe = std::move(callback);
    Service<SocialNetwork>().QueryGraph(kProfileQuery,
                                        Guard([this, query = ++lastQuery](SocialError error, const std::string& json) {
                                            OnGraphAnswer(query, error, json);
                                        }));
}

void FacebookManager::OnGraphAnswer(int query, SocialError error, const std::string& json) {
    if (query != lastQuery) return;
    friendsProfile.clear();
    auto reply = error == SocialError::None ? base::TryFromJson<GetMeResponse>(json) : std::nullopt;
    if (!reply) {
        if (auto callback = std::exchange(onGetMe, {})) callback(std::nullopt);
        return;
    }
    for (const FacebookFriendsData& each : reply->friends.data) friendsProfile[each.id] = each.picture.data.url;
    // The address is copied out because reply is moved into the handler within the same call, and
    // arguments have no fixed order of evaluation.
    const std::string url = reply->picture.data.url;
    Service<Http>().DownloadImage(
        url, Guard([this, query, reply = std::move(*reply)](const std::string& bytes) mutable {
            if (query != lastQuery) return;
            const Sprite picture = SpriteFromPicture(bytes);
            // Bytes that give no sprite fall back to the default avatar, so a stored reply does
            // not depend on a good download.
            reply.spritePicture = picture.empty() ? core::AssetManager::Instance->spriteDefaultAvtaar : picture;
            getMeResponse = reply;
            if (auto callback = std::exchange(onGetMe, {})) callback(getMeResponse);
        }));
}

void FacebookManager::OnInvite() {
    core::CommonUIManager::Instance->panelInviteView->ShowView();
}

void FacebookManager::OnLogout() {
    if (IsLoggedIn()) Service<SocialNetwork>().SignOut();
    ++lastQuery;
    userID.clear();
    getMeResponse.reset();
    friendsProfile.clear();
}

}  // namespace game::friends

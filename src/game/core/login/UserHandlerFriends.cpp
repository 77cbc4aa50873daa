/*
 * Links the player to a Facebook account and keeps the friends that come with it. A successful
 * link changes the player in place, while a social account that is already taken sends the device
 * through a whole new login on that account. Friends arrive in two steps: first the list of names
 * and ids, then an entry with level and dates for the players listed. Both steps carry the number
 * in friendsFetch, so an answer that belongs to an earlier fetch, or to an account since left, is
 * dropped.
 */
#include "base/Strings.h"
#include "game/core/AssetManager.h"
#include "game/core/Constants.h"
#include "game/core/EventManager.h"
#include "game/core/Utility.h"
#include "game/core/data/DataManager.h"
#include "game/core/login/UserHandler.h"
#include "game/core/views/CommonUIManager.h"
#include "game/core/views/LoadingPercentage.h"
#include "game/core/views/PopupManager.h"
#include "game/core/views/ProcessView.h"
#include "game/core/views/UIManager.h"
#include "game/economy/deals/DailyDeals.h"
#include "game/friends/FacebookManager.h"
#include "game/friends/SocketManager.h"
#include "game/screens/settings/SettingsView.h"
#include "game/services/backend/VavaduZozududManager.h"
#include "game/services/notifications/NotificationManager.h"

namespace game::core {
namespace {

using friends::FacebookManager;
using services::VavaduZozududManager;
using services::ZarideFacebookFriend;

constexpr int kLinkGems = 100;

}  // namespace

void UserHandler::LinkFacebookAccount() {
    VavaduZozududManager::Instance->LinkFacebookAccount(Bind(this, &UserHandler::OnLinkWithFacebookSuccess),
                                                        Bind(this, &UserHandler::OnLinkWithFacebookFail));
}

// No new login runs here: playerData takes on the social name, type and id, and VavaduZozududID
// stays as it was. The picture and the friends arrive later through their own callbacks.
void UserHandler::OnLinkWithFacebookSuccess(const Backend::SocialIdentity& identity) {
    UIManager::Instance->panelSettingsView->HideView();
    LoadingPercentage::Shared().StartReveseLoadAnimation();
    DataManager& data = *DataManager::Instance;
    data.playerData.SetPlayerName(identity.socialName);
    data.playerData.loginType = LoginType::FB;
    UpdateCoinsAndGemsData(0, kLinkGems, true);
    data.playerData.facebookId = identity.socialId;
    FacebookManager::Instance->GetMe(Bind(this, &UserHandler::OnGetMeComplete));
    FetchFacebookFriends();
    VavaduZozududManager::Instance->UnlinkWithDeviceId();
    services::NotificationManager::Instance->UserLogin();
}

void UserHandler::OnLinkWithFacebookFail(const BackendError& error) {
    Log::Info("OnLinkWithFacebookFail: {} {}", error.description, error.code);
    CommonUIManager::Instance->processView->HideView();
    DataManager& data = *DataManager::Instance;
    if (error.code != BackendError::kSocialAccountTaken) {
        // The social login stays unused, so the next start must not take it for this player's.
        data.FacebookAccessToken = "";
        FacebookManager::Instance->OnLogout();
        LoadingPercentage::Shared().StartReveseLoadAnimation();
        return;
    }
    // The social account has a player of its own, so the device moves over to that one. What was
    // kept for the present player, the inventory and the daily deal, has to go before the login
    // starts.
    LoadingPercentage::Shared().StartLoadAnimation();
    data.InventoryString = "";
    data.DailyDeal = "";
    if (economy::DailyDeals* deals = economy::DailyDeals::OfMenu()) {
        deals->ResetAllData();
        deals->isInit = false;
        deals->isDealGenerated = false;
    }
    UIManager::Instance->ResetAllPanels();
    // OnLogInWithFacebookSuccess reads this and goes straight to the record, leaving out the
    // version and configuration requests.
    isLinkWithFacebook = true;
    ForgetFriends();
    LoginInVavaduZozudud(LoginType::FB);
}

// If fetch 4 is still open when fetch 5 starts, the answer to 4 finds friendsFetch at 5 and is
// ignored, error message included.
void UserHandler::FetchFacebookFriends() {
    // Both answers must know this fetch by the same number, whichever of them is made first.
    const int fetch = ++friendsFetch;
    VavaduZozududManager::Instance->FetchFacebookFriends(
        Guard([this, fetch](const std::vector<Backend::Friend>& reply) {
            if (fetch == friendsFetch) OnFetchFacebookFriendsSuccess(reply);
        }),
        Guard([this, fetch](const BackendError& error) {
            if (fetch == friendsFetch) OnFetchFacebookFriendsFail(error);
        }));
}

void UserHandler::OnFetchFacebookFriendsSuccess(const std::vector<Backend::Friend>& reply) {
    facebookFriends.clear();
    for (const Backend::Friend& each : reply) {
        facebookFriends.push_back({.VavaduZozududID = each.playerId,
                                   .FacebookID = each.socialId,
                                   .FacebookName = Utility::OtherPlayersName(each.socialName),
                                   .FacebookProfileImage = each.pictureUrl});
    }
    friendIds.clear();
    // With no friends there is nothing to ask for in the second step, so the listeners are told at
    // once.
    if (facebookFriends.empty()) return EventManager::RaiseOnFacebookFriendsFetched();
    for (const ZarideFacebookFriend& each : facebookFriends) friendIds.push_back(each.FacebookID);
    // friendsFetch still equals the number of this fetch, because the calling lambda has just
    // compared the two.
    VavaduZozududManager::Instance->FetchFacebookFriendsData(
        Guard([this, fetch = friendsFetch](const std::vector<Backend::FriendEntry>& entries) {
            if (fetch == friendsFetch) OnFetchFacebookFriendsDataSuccess(entries);
        }),
        Guard([this, fetch = friendsFetch](const BackendError& error) {
            if (fetch == friendsFetch) OnFetchFacebookFriendsFail(error);
        }));
    // Whoever is online now hears of these friends.
    friends::SocketManager::Instance->RegisterUser();
}

// Joins the entries to the list by VavaduZozududID. An entry for a player not listed is skipped,
// and a friend without an entry stays listed with the level and dates untouched.
void UserHandler::OnFetchFacebookFriendsDataSuccess(const std::vector<Backend::FriendEntry>& entries) {
    for (const Backend::FriendEntry& entry : entries) {
        const auto found = std::ranges::find(facebookFriends, entry.playerId, &ZarideFacebookFriend::VavaduZozududID);
        if (found == facebookFriends.end()) continue;
        // A level that cannot be read is unknown, and the friends tab shows it as such, not as level 0.
        found->xp = base::ParseNumber<int>(entry.value).value_or(-1);
        found->DateCreated = entry.created;
        found->DateModified = entry.modified;
    }
    EventManager::RaiseOnFacebookFriendsFetched();
}

// Serves both steps. After a failed first step the earlier list is still there, after a failed
// second one the new names stand without levels, and listeners are told either way.
void UserHandler::OnFetchFacebookFriendsFail(const BackendError& error) {
    PopupManager::Instance->popupSingleButton->ShowView("Error", "Unable To Fetch Your Facebook Friends");
    EventManager::RaiseOnFacebookFriendsFetched();
    Log::Info("Fetching the friends failed: {}", error.description);
}

// Without a profile the player gets the default picture and the guest address, so both fields are
// set in either case.
void UserHandler::OnGetMeComplete(const std::optional<friends::GetMeResponse>& profile) {
    PlayerData& player = DataManager::Instance->playerData;
    player.spritePicture = profile ? profile->spritePicture : AssetManager::Instance->spriteDefaultAvtaar;
    player.imageURL = profile ? profile->picture.data.url : Constants::GUEST_URL;
    EventManager::RaiseOnUpdatePlayerData();
}

void UserHandler::ForgetFriends() {
    // Raising the number also disowns a fetch under way, whose reply would otherwise fill the
    // lists again.
    ++friendsFetch;
    facebookFriends.clear();
    friendIds.clear();
}

// An id must occur exactly once in friendIds: none or two both give null. The pointer leads into
// facebookFriends, so it must not be kept past the next fetch or ForgetFriends.
const ZarideFacebookFriend* UserHandler::FindFriend(const std::string& facebookId) const {
    if (facebookId.empty() || std::ranges::count(friendIds, facebookId) != 1) return nullptr;
    const auto found = std::ranges::find(facebookFriends, facebookId, &ZarideFacebookFriend::FacebookID);
    return found == facebookFriends.end() ? nullptr : &*found;
}

}  // namespace game::core

/*
 * Builds the friends tab, which shows a guest prompt, a request for access, an invitation panel or
 * a list with one Friend row for each friend. RemoveChildrenAndSetData clears everything and picks
 * the panel, and it runs again when the friends have been fetched. Each row listens for status
 * changes while enabled, loads its picture and can start a challenge, recorded in selectedFriend;
 * OnRoomSelected sends it through SocketManager once a room is chosen. A sign-in started here or
 * from the reward prompt ends in FinishLogin.
 */
#include "game/friends/FriendsView.h"

#include "base/Texts.h"
#include "engine/services/Device.h"
#include "engine/services/Http.h"
#include "game/core/AssetManager.h"
#include "game/core/EventManager.h"
#include "game/core/Links.h"
#include "game/core/SoundManager.h"
#include "game/core/configuration/RoomModel.h"
#include "game/core/data/DataManager.h"
#include "game/core/login/UserHandler.h"
#include "game/core/match/GameManager.h"
#include "game/core/text/LocalizationManager.h"
#include "game/core/views/CommonUIManager.h"
#include "game/core/views/LoadingPercentage.h"
#include "game/core/views/PopupManager.h"
#include "game/core/views/ProcessView.h"
#include "game/core/views/ToastMessageView.h"
#include "game/core/views/UIManager.h"
#include "game/friends/FacebookManager.h"
#include "game/friends/RoomSelectionChallenge.h"
#include "game/friends/SocketManager.h"
#include "game/rules/modes/OnlineGameMode.h"
#include "game/rules/variants/BaseCarromGame.h"
#include "game/screens/menu/MainView.h"
#include "game/screens/profile/PlayerProfileView.h"
#include "game/services/backend/VavaduZozududManager.h"
#include "game/services/telemetry/FlurryManager.h"

namespace game::friends {
namespace {

using core::CommonUIManager;
using core::DataManager;
using core::LocalizationManager;
using core::UserHandler;
using services::FlurryManager;

constexpr Color kOnlineFriendBgColor{0.18f, 0.52f, 0.36f, 1};
constexpr Color kOfflineFriendBgColor{0.2f, 0.23f, 0.3f, 1};

// Each byte is taken as unsigned char because std::tolower is undefined for negative values, which
// bytes outside ASCII can be when char is signed.
std::string Lower(std::string text) {
    std::ranges::transform(text, text.begin(), [](unsigned char letter) { return std::tolower(letter); });
    return text;
}

std::string GamesPlayed() {
    return std::to_string(DataManager::Instance->zaridePlayerData.totalGames);
}

// Takes down both waiting displays, since the caller may have put up either one: the tab shows
// processView, the reward prompt the loading panel.
void FailSocialLogin() {
    CommonUIManager::Instance->processView->HideView();
    core::LoadingPercentage::Shared().StartReveseLoadAnimation();
    core::ShowMessage("Facebook Login", "Failed To connect with Facebook");
}

}  // namespace

void FinishLogin(bool isSuccess, std::string_view place) {
    FlurryManager::LogEvent("FB_Login", {{"status", isSuccess ? "Success" : "Failed"},
                                         {"place", std::string(place)},
                                         {"player_game_no", GamesPlayed()}});
    if (!isSuccess) return FailSocialLogin();
    DataManager::Instance->FCMToken = "";
    UserHandler::Instance->LinkFacebookAccount();
}

namespace {

void ShowBusy() {
    CommonUIManager::Instance->processView->ShowView(LocalizationManager::GetTranslation("Processing..."));
}

}  // namespace

// ---- A row

Friend::Friend(GameObject& object, FriendsView& list) : Component(object), list(&list) {
    challangeButton.OnClick(this, &Friend::OnChallange);
    Button(Find("buttonFriendProfile")).OnClick(this, &Friend::ShowFriendData);
}

void Friend::OnEnable() {
    core::EventManager::onFriendStatusFetched.Add(this, &Friend::OnFriendStatusFetched);
    // A row that the search hid may have missed the friend coming or going; one that has not keeps its place.
    if (isShownOnline && *isShownOnline != IsOnline()) OnFriendStatusFetched();
}

// Rows hidden by the search stop listening, which is why OnEnable compares the status again.
void Friend::OnDisable() {
    core::EventManager::onFriendStatusFetched.RemoveAll(this);
}

void Friend::SetData(const services::ZarideFacebookFriend& friendData) {
    data = friendData;
    textFriendName.SetText(data.FacebookName);
    textXp.SetText(data.xp == -1 ? "?" : std::to_string(data.xp));
    // Needs data to be set already, as IsOnline looks the friend up by data.FacebookID.
    OnFriendStatusFetched();
    const auto& pictures = FacebookManager::Instance->friendsProfile;
    const auto found = pictures.find(data.FacebookID);
    // An address from the last profile query comes before the one stored in the friend's record.
    DownloadImage(found == pictures.end() ? data.FacebookProfileImage : found->second);
}

bool Friend::IsOnline() const {
    return std::ranges::count(UserHandler::Instance->onlineFriendIds.friends, data.FacebookID) > 0;
}

// An online friend moves to the top and an offline one to the bottom, so the list is sorted
// without a comparison pass. Filling it with A offline, B online, C offline and D online gives A,
// then B A, then B A C, then D B A C. A call without a change of status would still move the row,
// hence the check in OnEnable.
void Friend::OnFriendStatusFetched() {
    const bool isOnline = IsOnline();
    isShownOnline = isOnline;
    textFriendStatus.SetText(LocalizationManager::GetTranslation(isOnline ? "Online" : "Offline"));
    goOnlineImageObject.SetActive(isOnline);
    imageBackground.Set("color", isOnline ? kOnlineFriendBgColor : kOfflineFriendBgColor);
    isOnline ? gameObject.SetSiblingIndex(0) : gameObject.SetAsLastSibling();
}

void Friend::DownloadImage(const std::string& url) {
    const Sprite& fallback = core::AssetManager::Instance->spriteDefaultAvtaar;
    // Set first, so that an empty address or an unusable picture leaves the default avatar.
    imagePlayerProfile.SetSprite(fallback);
    if (url.empty()) return;
    // The answer is dropped if the row has been rebuilt in the meantime.
    Service<Http>().DownloadImage(url, Guard([this](const std::string& bytes) {
                                      const Sprite picture = SpriteFromPicture(bytes);
                                      if (picture.empty()) return;
                                      data.profile = picture;
                                      imagePlayerProfile.SetSprite(picture);
                                      // The row holds only a copy of the friend, so the picture is
                                      // also written to the shared list, where it can outlast the
                                      // row. The friend may have left that list during the
                                      // download.
                                      if (auto& friends = UserHandler::Instance->facebookFriends; !friends.empty()) {
                                          const auto kept = std::ranges::find(
                                              friends, data.FacebookID, &services::ZarideFacebookFriend::FacebookID);
                                          if (kept != friends.end()) kept->profile = picture;
                                      }
                                  }));
}

void Friend::OnChallange() {
    core::SoundManager::PlayButtonSFX();
    core::GameManager& game = *core::GameManager::Instance;
    game.currentGameMode = game.onlineGameMode.Get();
    game.matchMode = core::MatchMode::FRIENDLY_MATCH;
    game.gameType = core::GameType::OneVsOne;
    core::UIManager::Instance->panelRoomSelectionChallengeView->ShowView(data);
    // Records which row the challenge belongs to, as SelectFriend does for one begun from the
    // online notice.
    if (list) list->selectedFriend = this;
}

void Friend::OnRoomSelected(const core::RoomModel& selectedRoom) {
    const core::GameManager& game = *core::GameManager::Instance;
    // Every language names the friend, Hindi too.
    const std::string message =
        LocalizationManager::GetTranslation("Challenge was sent", "{NAME}", base::IsolatedName(data.FacebookName));
    CommonUIManager::Instance->panelToastMessageView->ShowView(message);
    // Without a current game the variant falls back to 0.
    const int variant = game.currentCarromGame ? static_cast<int>(game.currentCarromGame->carromGame) : 0;
    // The type is sent as the 1 or 2 that ChallengerModel defines, not as a cast of the enum;
    // whatever is not two against two counts as 1.
    const int gameType = game.gameType == core::GameType::TwoVsTwo ? 2 : 1;
    SocketManager::Instance->SendChallenge(data.FacebookID, selectedRoom.roomId, variant, gameType);
    core::UIManager::Instance->panelMainView->ShowView();
    FlurryManager::LogEvent("PWF_Challenge_sent", {{"game_mode", game.GetGameModeEvent()},
                                                   {"room_name", selectedRoom.roomName},
                                                   {"friend_status", textFriendStatus.GetText()}});
}

void Friend::ShowFriendData() {
    core::SoundManager::PlayButtonSFX();
    // A profile loaded once is kept for the life of the row, so later presses need no request.
    if (zarideData) return CommonUIManager::Instance->panelPlayerProfileView->ShowView(data, *zarideData);
    ShowBusy();
    services::VavaduZozududManager::Instance->GetFriendData(
        data.VavaduZozududID, Guard([this](const std::string& attachment) {
            CommonUIManager::Instance->processView->HideView();
            // Unreadable data leaves zarideData empty, so the next press asks the backend again.
            zarideData = base::TryFromJson<core::ZaridePlayerData>(attachment);
            if (!zarideData) return core::ShowMessage("Error", "Failed To Load Data");
            CommonUIManager::Instance->panelPlayerProfileView->ShowView(data, *zarideData);
        }),
        [](const engine::BackendError&) {
            CommonUIManager::Instance->processView->HideView();
            core::ShowMessage("Error", "Failed To Load Data");
        });
}

// ---- The tab

FriendsView::FriendsView(GameObject& object) : Component(object) {
    Button(Find("buttonFriendsSignIn")).OnClick(this, &FriendsView::OnFacebook);
    Button(Find("buttonAccessFriends")).OnClick(this, &FriendsView::OnAccessFriends);
    for (const Button& button : gameObject.FindAll<Button>("buttonInviteByName")) {
        button.OnClick(this, [] {
            core::SoundManager::PlayButtonSFX();
            FacebookManager::OnInvite();
            FlurryManager::LogEvent("PWF_Invite",
                                    {{"xp_level", std::to_string(DataManager::Instance->zaridePlayerData.xpLevel)},
                                     {"game_no", GamesPlayed()},
                                     {"invite_type", "Facebook"}});
        });
    }
    for (const Button& button : gameObject.FindAll<Button>("buttonShare")) button.OnClick(this, OnInvite);
    fieldSearch.OnChange(this, [this](const std::string& text) { OnSearchText(text); });
}

void FriendsView::OnEnable() {
    // The content is built on the first opening and kept when the tab is hidden and shown again.
    if (!isInit) RemoveChildrenAndSetData();
    core::EventManager::onFacebookFriendsFetched.Add(this, &FriendsView::OnFacebookFriendsFetched);
}

void FriendsView::OnDisable() {
    core::EventManager::onFacebookFriendsFetched.RemoveAll(this);
}

void FriendsView::RemoveChildrenAndSetData() {
    isInit = true;
    // Counting down keeps the remaining indices right whether or not a destroyed child leaves at
    // once.
    for (int child = parent.ChildCount() - 1; child >= 0; --child) parent.Child(child).Destroy();
    generatedFriends.clear();
    searchedFriends.clear();
    selectedFriend = nullptr;
    // All four are hidden first, so that the one shown next stands alone.
    for (const Widget& panel : {guestView, facebookFriendsView, facebookInviteFriendsView, facebookFriendAccess})
        panel.SetActive(false);
    if (DataManager::Instance->playerData.loginType == core::LoginType::FB) return SetFriendData();
    guestView.SetActive(true);
}

void FriendsView::SetFriendData() {
    const auto& friends = UserHandler::Instance->facebookFriends;
    // An empty list has two meanings: with the friends permission there is nobody to list, so
    // inviting is offered; without it the friends may not be read, so access is asked for.
    if (friends.empty()) {
        const auto& granted = FacebookManager::Instance->tempPerms;
        const bool mayList = std::ranges::count(granted, FacebookManager::kUserFriends) > 0;
        (mayList ? facebookInviteFriendsView : facebookFriendAccess).SetActive(true);
        return;
    }
    SocketManager::Instance->Connect();
    facebookFriendsView.SetActive(true);
    fieldSearch.SetText("");
    for (const services::ZarideFacebookFriend& each : friends) {
        Friend& row = parent.Spawn<Friend>(*this);
        row.SetData(each);
        generatedFriends.emplace_back(&row);
    }
}

void FriendsView::OnFacebookFriendsFetched() {
    CommonUIManager::Instance->processView->HideView();
    RemoveChildrenAndSetData();
}

void FriendsView::OnFacebook() {
    ShowBusy();
    core::SoundManager::PlayButtonSFX();
    FacebookManager::Instance->Login(Bind(this, &FriendsView::OnLoginComplete));
}

void FriendsView::OnLoginComplete(bool isSuccess) {
    // Linking the account follows the sign-in, so the waiting display is put up again;
    // OnFacebookFriendsFetched hides it when the friends arrive.
    if (isSuccess) ShowBusy();
    FinishLogin(isSuccess, "FriedsView");
}

void FriendsView::OnAccessFriends() {
    ShowBusy();
    FacebookManager::Instance->LoginToAccessFriends(Bind(this, &FriendsView::OnAccessFriendsComplete));
}

void FriendsView::OnAccessFriendsComplete(bool isSuccess) {
    if (!isSuccess) return FailSocialLogin();
    // GetMe comes first because it fills friendsProfile, from which the rebuilt rows take their
    // picture addresses. Its reply is not looked at: after a failed query the friends are fetched
    // all the same.
    FacebookManager::Instance->GetMe(Guard([this](const std::optional<GetMeResponse>&) {
        facebookFriendAccess.SetActive(false);
        UserHandler::Instance->FetchFacebookFriends();
    }));
}

void FriendsView::OnInvite() {
    core::SoundManager::PlayButtonSFX();
    const std::string text = "*Come and play carrom with me*\n" + core::Links::Load().storePage;
    Service<Device>().Share("Tovenmark ", text);
    CommonUIManager::Instance->panelToastMessageView->ShowView(
        LocalizationManager::GetTranslation("The invitation is copied. Paste it to your friends."));
}

// Case is ignored and the text may stand anywhere in the name: "an" finds both Anna and Dan. Empty
// text is found at position 0 of every name, so clearing the field brings all rows back. Rows are
// only hidden, not destroyed.
void FriendsView::OnSearchText(const std::string& text) {
    const std::string wanted = Lower(text);
    searchedFriends.clear();
    for (const Ref<Friend>& row : generatedFriends) {
        if (!row) continue;
        const bool isFound = Lower(row->data.FacebookName).find(wanted) != std::string::npos;
        if (isFound) searchedFriends.push_back(row);
        row->gameObject.SetActive(isFound);
    }
}

// With no row for the id, for instance before the list is built, the selection ends up null.
void FriendsView::SelectFriend(const std::string& facebookId) {
    selectedFriend = nullptr;
    for (const Ref<Friend>& row : generatedFriends) {
        if (row && row->data.FacebookID == facebookId) selectedFriend = row;
    }
}

}  // namespace game::friends

/*
 * Takes the player from the start of the game to a completed login. Initialize deals with the
 * progress kept on the device and then checks the connection, after which SetData shows the login
 * panel, logs in by itself or goes on with a player already logged in. A login is a chain of
 * backend requests, each sent by the handler of the one before: identity, version, configuration
 * if the kept one is out of date, then the player's record. playerData._id stays empty until
 * OnZarideLoginComplete, and that is how the rest of the code tells a finished login from one
 * under way.
 */
#include "engine/services/Device.h"
#include "game/core/AssetManager.h"
#include "game/core/Constants.h"
#include "game/core/Links.h"
#include "game/core/Utility.h"
#include "game/core/configuration/ServerData.h"
#include "game/core/data/DataManager.h"
#include "game/core/login/ConnectionChecker.h"
#include "game/core/login/UserHandler.h"
#include "game/core/match/GameManager.h"
#include "game/core/views/LoadingPercentage.h"
#include "game/core/views/PopupManager.h"
#include "game/core/views/UIManager.h"
#include "game/friends/FacebookManager.h"
#include "game/friends/FacebookRewardView.h"
#include "game/rules/modes/BaseGameMode.h"
#include "game/screens/login/LoginView.h"
#include "game/screens/menu/HomeView.h"
#include "game/services/backend/APIManager.h"
#include "game/services/backend/VavaduZozududManager.h"
#include "game/services/notifications/NotificationManager.h"
#include "game/services/store/IAPManager.h"
#include "game/services/telemetry/AppsFlyerManager.h"
#include "game/services/telemetry/FlurryManager.h"

namespace game::core {
namespace {

using services::FlurryManager;
using services::VavaduZozududManager;

// Matched exactly against the storeVersion that the server sends, not as a range: "1.0.24" lies
// between the two and is still refused.
constexpr std::array kAcceptedStoreVersions{"1.0.22", "1.0.26"};
/// The logins after which a guest is offered the social account.
constexpr std::array kSocialOfferLogins{5, 20};

// How far the loading bar has come.
constexpr int kConnected = 20;
// A guest with a name moves the bar through 20, 30 and 60, and one without a name also stops at
// 40. A Facebook login goes from 20 to 60, and a player already logged in from 20 to 50.
constexpr int kDeviceKnown = 30;
constexpr int kNaming = 40;
constexpr int kAlreadyLoggedIn = 50;
constexpr int kIdentified = 60;

struct VersionModel {
    /// Of the configuration.
    int currentVersion = 0;
    std::string storeVersion;
    /// Seconds between connection polls.
    float connectionTime = 0;
    int currentVersion_FCM = 0;
};
// Boost.Describe shows generic code only the members listed here, so a field added to the struct
// must be added to this list too.
BOOST_DESCRIBE_STRUCT(VersionModel, (), (currentVersion, storeVersion, connectionTime, currentVersion_FCM))

void OpenAppInStore() {
    FlurryManager::LogEvent("Force_Update_OK");
    Service<Device>().OpenUrl(Links::Load().storePage);
    Service<Device>().Quit();
}

// Logins count only once a game has been played. The count goes up before the login type is
// tested, so it also moves for Facebook players, and ShowPopups relies on whether it is odd. A
// guest whose count goes from 4 to 5 sees the panel, and at 6 does not.
void ShowFacebookLoginPopup() {
    DataManager& data = *DataManager::Instance;
    if (data.zaridePlayerData.totalGames <= 0) return;
    data.UserSession = data.UserSession + 1;
    if (data.playerData.loginType != LoginType::GUEST ||
        !std::ranges::count(kSocialOfferLogins, data.UserSession.Get()))
        return;
    UIManager::Instance->panelFacebookRewardView->ShowView();
}

}  // namespace

// Also the retry action of the no-connection dialog, so it must be able to run again from the top.
// Kept progress comes first because it decides whether the server may be contacted at all.
void UserHandler::Initialize() {
    if (TellOfKeptProgress()) return;
    LoadingPercentage::Shared().StartLoadAnimation();
    OnConnectionCheck(Bind(this, &UserHandler::RetryCheckConnectionComplete));
}

// Gives true when a message has taken over and the caller must stop.
bool UserHandler::TellOfKeptProgress() {
    switch (keptProgress) {
        case KeptProgress::Read: return false;
        case KeptProgress::SetAside:
            // Changed before the message is shown, since the message leads back to Initialize,
            // which would otherwise show it again without end. The two states below are left as
            // they are, so every retry ends offline again.
            keptProgress = KeptProgress::Read;
            LoadingPercentage::Shared().StartLoadAnimation();
            ShowMessage("Progress Set Aside", "The progress kept on this device could not be read",
                        Bind(this, &UserHandler::Initialize));
            return true;
        case KeptProgress::FromNewerBuild:
            // This build must not write what it does not understand, so it stays off its server.
            ShowOfflineGameView();
            ShowMessage("Update App", "The progress on this device is from a newer version");
            return true;
        case KeptProgress::Unreadable:
            ShowOfflineGameView();
            ShowMessage("Progress Unreadable", "The progress kept on this device could not be read or set aside");
            return true;
    }
    return false;
}

// Clears what the last match left behind, then chooses by two ids: VavaduZozududID says that this
// device knows a player, playerData._id that the player is logged in.
void UserHandler::SetData() {
    GameManager& match = *GameManager::Instance;
    match.gameState = GameState::NONE;
    if (rules::BaseGameMode* mode = match.currentGameMode) mode->ResetData();
    match.currentGameMode = nullptr;
    if (match.isOfflineGame) return ShowOfflineGameView();

    const DataManager& data = *DataManager::Instance;
    LoadingPercentage& bar = LoadingPercentage::Shared();
    bar.SetProgress(kConnected);
    if (data.VavaduZozududID.Get().empty()) {
        bar.StartReveseLoadAnimation();
        UIManager::Instance->panelLoginView->ShowView();
    } else if (data.playerData._id.empty()) {
        // An empty token stands for a guest, which is why a failed link clears it.
        LoginInVavaduZozudud(data.FacebookAccessToken.Get().empty() ? LoginType::GUEST : LoginType::FB);
    } else {
        bar.SetProgress(kAlreadyLoggedIn);
        OnGetRoomDataResult();
    }
}

void UserHandler::LoginInVavaduZozudud(LoginType loginType) {
    // A save or a delayed reread from an earlier login compares its own number with this one and
    // then leaves the new login alone.
    ++loginAttempt;
    // Left set, it would make a failed read of the record repeat every two seconds instead of
    // failing the login.
    isTakingUpNewerRecord = false;
    // Until this login completes nobody is logged in, so a restart after its failure cannot skip it.
    DataManager::Instance->playerData._id.clear();
    VavaduZozududManager& backend = *VavaduZozududManager::Instance;
    if (loginType == LoginType::FB) {
        backend.LoginWithFacebook(Step(&UserHandler::OnLogInWithFacebookSuccess), Step(&UserHandler::OnRequestFail));
    } else {
        backend.LoginWithDeviceId(Step(&UserHandler::OnLogInWithDeviceIdSuccess), Step(&UserHandler::OnRequestFail));
    }
}

void UserHandler::OnLogInWithDeviceIdSuccess(const Backend::Login&) {
    LoadingPercentage::Shared().SetProgress(kDeviceKnown);
    VavaduZozududManager::Instance->GetPlayerDetails(Step(&UserHandler::OnGetPlayerDetailsSuccess),
                                                     Step(&UserHandler::OnRequestFail));
}

// A player without a display name is given one through SetPlayerDetails first. Both routes meet in
// OnSetPlayerDetailsSuccess.
void UserHandler::OnGetPlayerDetailsSuccess(const Backend::PlayerDetails& details) {
    if (details.displayName.empty()) {
        LoadingPercentage::Shared().SetProgress(kNaming);
        VavaduZozududManager::Instance->SetPlayerDetails(Step(&UserHandler::OnSetPlayerDetailsSuccess),
                                                         Step(&UserHandler::OnRequestFail));
        return;
    }
    DataManager::Instance->playerData.userId = details.userName;
    OnSetPlayerDetailsSuccess(details);
}

void UserHandler::OnSetPlayerDetailsSuccess(const Backend::PlayerDetails& details) {
    LoadingPercentage::Shared().SetProgress(kIdentified);
    DataManager& data = *DataManager::Instance;
    // With this id set, SetData no longer shows the login panel but logs in by itself.
    data.VavaduZozududID = details.playerId;
    data.playerData.loginType = LoginType::GUEST;
    data.playerData.SetPlayerName(details.displayName);
    data.playerData.spritePicture = AssetManager::Instance->spriteDefaultAvtaar;
    RequestVersion();
}

void UserHandler::OnLogInWithFacebookSuccess(const Backend::Login& login) {
    LoadingPercentage::Shared().SetProgress(kIdentified);
    DataManager& data = *DataManager::Instance;
    data.VavaduZozududID = login.playerId;
    data.playerData.loginType = LoginType::FB;
    data.playerData.SetPlayerName(login.socialName);
    data.playerData.facebookId = login.socialId;
    // The login does not wait for the profile or the friends, and may complete before either
    // arrives.
    friends::FacebookManager::Instance->GetMe(Bind(this, &UserHandler::OnGetMeComplete));
    FetchFacebookFriends();
    isLinkWithFacebook ? RequestRecord() : RequestVersion();
}

void UserHandler::RequestVersion() {
    VavaduZozududManager::Instance->GetVersionInfo(Step(&UserHandler::OnGetVersionInfoSuccess),
                                                   Step(&UserHandler::OnRequestFail));
}

void UserHandler::OnGetVersionInfoSuccess(const Backend::Documents& documents) {
    const auto version = documents.empty() ? std::nullopt : base::TryFromJson<VersionModel>(documents.front());
    if (!version) return OnErrorOccured("No readable version record");
    connectionCheckTime = version->connectionTime;
    if (!std::ranges::count(kAcceptedStoreVersions, version->storeVersion)) {
        FlurryManager::LogEvent("Force_Update_PopUp");
        // The chain stops here: no further request is sent, and the button leads to the store and
        // quits.
        return ShowMessage("Update App", "You need to update the app", OpenAppInStore);
    }

    DataManager& data = *DataManager::Instance;
    data.ResetFCMToken(version->currentVersion_FCM);
    versionFromServer = version->currentVersion;
    // With LocalVersion 7 and 7 from the server the kept configuration is used, unless
    // CanDownLoadServerData asks for a download. With 8 from the server it is fetched anew. Should
    // OnServerDataFetched give false for the kept one, the download follows as well.
    const bool isCacheCurrent = data.LocalVersion == versionFromServer && !Utility::CanDownLoadServerData();
    if (isCacheCurrent && data.OnServerDataFetched()) return RequestRecord();
    VavaduZozududManager::Instance->GetUserData(Step(&UserHandler::OnGetServerDataSuccess),
                                                Step(&UserHandler::OnRequestFail));
}

void UserHandler::OnGetServerDataSuccess(const Backend::Documents& documents) {
    const auto configuration = documents.empty() ? std::nullopt : ServerData::Parse(documents.front());
    if (!configuration) return OnErrorOccured("No usable configuration");
    DataManager& data = *DataManager::Instance;
    data.ServerData = documents.front();
    // Stored only after the document has parsed. Otherwise a broken configuration would count as
    // current, and the next login would not fetch it again.
    data.LocalVersion = versionFromServer;
    data.AppVersion = Service<Device>().ApplicationVersion();
    configuration->SetServerData();
    RequestRecord();
}

void UserHandler::OnZarideLoginComplete() {
    FlurryManager::LogEvent("Session_Start", {{"network_type", ConnectionChecker::NetworkType()}});
    // Marks the login as complete: SetData now skips it, and Update starts to check the record
    // while the menu is open.
    DataManager::Instance->playerData._id = DataManager::Instance->VavaduZozududID;
    // Reads totalGames, so the record must have been adopted by now.
    ShowFacebookLoginPopup();
    services::NotificationManager::Instance->UserLogin();
    services::IAPManager::Instance->OnLoginComplete();
    StartCoroutine(services::APIManager::Instance->LoginUserDTS());
    screens::HomeView::isCallOnEnable = true;
    services::AppsFlyerManager::LogLoginEvent();
    OnGetRoomDataResult();
}

void UserHandler::OnErrorOccured(std::string_view reason) {
    Log::Error("Login failed: {}", reason);
    // The panels below belong to the menu, so in other scenes the failure is only logged.
    if (!IsUIScene()) return;
    UIManager::Instance->ResetAllPanels();
    UIManager::Instance->panelLoginView->ShowView();
    LoadingPercentage::Shared().HideView();
    ShowMessage("Server Error", "Something went wrong");
}

// Each call with isNew true starts a run of Timer, and a call with false does nothing.
void UserHandler::GetServerTime(bool isNew) {
    if (isNew) StartCoroutine(DataManager::Instance->Timer());
}

}  // namespace game::core

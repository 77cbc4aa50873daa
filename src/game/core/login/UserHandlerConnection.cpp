#include "game/core/Constants.h"
#include "game/core/data/DataManager.h"
#include "game/core/login/ConnectionChecker.h"
#include "game/core/login/UserHandler.h"
#include "game/core/match/GameManager.h"
#include "game/core/views/CommonUIManager.h"
#include "game/core/views/LoadingPercentage.h"
#include "game/core/views/UIManager.h"
#include "game/online/room/NetworkManager.h"
#include "game/online/room/PunNetwork.h"
#include "game/rules/modes/BaseGameMode.h"
#include "game/screens/dialogs/NoInternetConnectionView.h"
#include "game/screens/menu/MainView.h"
#include "game/screens/offline/OfflineView.h"

namespace game::core {
namespace {

constexpr int kFailedPollsOfALoss = 3;
constexpr Color kConnectedColor{0, 1, 0, 1};
constexpr Color kDisconnectedColor{1, 0, 0, 1};

bool IsScene(int buildIndex) {
    return Scenes::Active().buildIndex == buildIndex;
}

/// Stops the loading of an online match that is being joined, and gives whether there was one.
bool StopJoining() {
    online::PunNetwork& network = *online::NetworkManager::Instance->punNetwork;
    network.StopGameLoadingCorutine();
    return network.isJoining;
}

/// Loads the menu scene, which opens on the offline home.
void LoadMenuForOfflineHome() {
    GameManager::Instance->isFromChallengeScene = true;
    LoadingPercentage::Shared().StartLoadAnimation();
    GameManager::Instance->LoadScene(Constants::SCENE_UI, {}, false);
}

}  // namespace

bool UserHandler::IsUIScene() {
    return IsScene(Constants::kMenuSceneIndex);
}

void UserHandler::OnConnectionCheck(std::function<void(bool)> callback) {
    ConnectionChecker::Instance->CheckConnection(std::move(callback), true);
}

void UserHandler::CheckBeforeStake(std::function<void(services::VavaduZozududManager::RecordCheck)> callback) {
    using Check = services::VavaduZozududManager::RecordCheck;
    OnConnectionCheck([callback = std::move(callback)](bool isConnected) {
        if (!isConnected) return Call(callback, Check::Unread);
        services::VavaduZozududManager::Instance->CheckRecord(callback);
    });
}

void UserHandler::RetryCheckConnectionComplete(bool isConnected) {
    const bool isChallenge = IsScene(Constants::kChallengeSceneIndex);
    if (isChallenge || !isConnected) LoadingPercentage::Shared().Finish();
    if (!isConnected) return isChallenge ? OnConnectionCheckComplete_Challenge() : OnConnectionCheckComplete_UI();
    GameManager::Instance->isConnectedToInternet = true;
    // Counting starts afresh, or a loss before the next good poll would never be the third.
    disconnectionTime = 0;
    if (!isChallenge) SetData();
}

void UserHandler::Update() {
    const GameManager& match = *GameManager::Instance;
    if (!match.isConnectedToInternet || match.isOfflineGame) return;
    if (Time::Scaled() - lastConnectionCheckedTime <= connectionCheckTime) return;
    lastConnectionCheckedTime = Time::Scaled();
    ConnectionChecker::Instance->CheckConnection(Bind(this, &UserHandler::OnConnectionCheckComplete), false);
    // Another device of the account may have saved since. A device in the menu, where stakes are taken, hears of it
    // within a poll or two, with one read of the record on the same connection as every other backend call.
    if (IsUIScene() && !DataManager::Instance->playerData._id.empty()) {
        services::VavaduZozududManager::Instance->CheckRecord();
    }
}

void UserHandler::OnConnectionCheckComplete(bool isConnected) {
    // A poll may outlast the player's choice to play offline.
    if (GameManager::Instance->isOfflineGame) return;
    const CommonUIManager& views = *CommonUIManager::Instance;
    if (isConnected) {
        disconnectionTime = 0;
        views.SetNetwork("Connected", kConnectedColor);
        views.goPanelLowInternetConnection.SetActive(false);
        return;
    }

    const bool isLost = ++disconnectionTime >= kFailedPollsOfALoss;
    const bool wasJoining = StopJoining();
    const bool isPlaying = IsScene(Constants::kGameplaySceneIndex) || IsScene(Constants::kChallengeSceneIndex);
    views.SetNetwork(fmt::format("Disconnected{}", disconnectionTime), kDisconnectedColor);
    views.goPanelLowInternetConnection.SetActive(isPlaying && !isLost);
    if (isLost) GameManager::Instance->isConnectedToInternet = false;
    if (isLost && wasJoining) {
        DataManager::Instance->RegionName = "";
        DataManager::Instance->RoomName = "";
    }
    if (isLost || (wasJoining && !IsScene(Constants::kChallengeSceneIndex))) HandleLostConnection();
}

void UserHandler::HandleLostConnection() {
    if (IsScene(Constants::kGameplaySceneIndex)) {
        lastOpenedScene = "Gameplay";
        OnConnectionCheckComplete_Gameplay();
    } else if (IsScene(Constants::kMenuSceneIndex)) {
        lastOpenedScene = "UI";
        OnConnectionCheckComplete_UI();
    } else if (IsScene(Constants::kChallengeSceneIndex)) {
        lastOpenedScene = "SkillShot";
        OnConnectionCheckComplete_Challenge();
    }
}

void UserHandler::OnConnectionCheckComplete_Gameplay() {
    if (rules::BaseGameMode* mode = GameManager::Instance->currentGameMode) mode->OnConnectionInterruption_Gameplay();
}

void UserHandler::OnConnectionCheckComplete_UI() {
    if (UIManager::Instance) UIManager::Instance->ResetAllPanels();
    if (rules::BaseGameMode* mode = GameManager::Instance->currentGameMode) mode->OnConnectionInterruption_UI();
    if (GameManager::Instance->IsFromChallengeScene()) return ShowOfflineGameView();
    OfferRetry(Bind(this, &UserHandler::ShowOfflineGameView));
}

void UserHandler::OnConnectionCheckComplete_Challenge() {
    OfferRetry(LoadMenuForOfflineHome);
}

void UserHandler::OnConnectionInturrptionInUI() {
    if (UIManager::Instance) UIManager::Instance->ResetAllPanels();
    OfferRetry(Bind(this, &UserHandler::ShowOfflineGameView));
}

void UserHandler::ShowNoInternetConnectionPopup() {
    OnConnectionCheckComplete_UI();
}

void UserHandler::OfferRetry(Action playOffline) {
    CommonUIManager::Instance->panelNoInternetConnectionView->ShowView(Bind(this, &UserHandler::Initialize),
                                                                       std::move(playOffline));
}

void UserHandler::ShowOfflineGameView() {
    // The dialog outlives a change of scene, and the offline home lives in the menu.
    if (!UIManager::Instance) return LoadMenuForOfflineHome();
    // A login that is still under way must not pull the player out of the offline home.
    ++loginAttempt;
    LoadingPercentage::Shared().StartLoadAnimation();
    GameManager::Instance->isOfflineGame = true;
    GameManager::Instance->isConnectedToInternet = false;
    UIManager::Instance->panelMainView->ShowView();

    UIManager::Instance->panelOfflineView->ShowView();
    LoadingPercentage::Shared().Finish();
}

}  // namespace game::core

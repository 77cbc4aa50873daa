/*
 * Holds the choice of match (mode, variant, room, coin count) and carries it through scene loading
 * into play. Starting methods record the choice, then run a coroutine that covers the screen,
 * loads the scene and calls back; the callback makes the mode current and starts it. Matches that
 * count as online pay the entry fee before they start, and an unpaid one is called off, even if
 * the refusal comes later. Rejoining takes no fee and restores a snapshot instead.
 */
#include "game/core/match/GameManager.h"

#include "engine/services/Device.h"
#include "engine/services/Localization.h"
#include "game/ai/matches/OfflineAIGameMode.h"
#include "game/board/CoinPosition.h"
#include "game/core/Constants.h"
#include "game/core/configuration/RoomModel.h"
#include "game/core/data/DataManager.h"
#include "game/core/login/UserHandler.h"
#include "game/core/views/CommonUIManager.h"
#include "game/core/views/GameplayUIManager.h"
#include "game/core/views/LoadingPercentage.h"
#include "game/core/views/UIManager.h"
#include "game/online/room/NetworkManager.h"
#include "game/online/room/PunNetwork.h"
#include "game/online/views/ReconnectingView.h"
#include "game/rules/modes/OfflineGameMode.h"
#include "game/rules/modes/OnlineGameMode.h"
#include "game/rules/snapshot/GameData.h"
#include "game/rules/variants/BlackAndWhiteCarromGame.h"
#include "game/rules/variants/DiscPoolCarromGame.h"
#include "game/rules/variants/FreeStyleCarromGame.h"
#include "game/screens/menu/HomeView.h"
#include "game/services/telemetry/FlurryManager.h"

namespace game::core {
namespace {

constexpr int kFrameRate = 60;
constexpr int kDefaultCoinCount = 9;
constexpr float kOverlayFadeSeconds = 0.25f;
constexpr float kComputerSettleSeconds = 0.3f;
constexpr float kOnlineSettleSeconds = 1.2f;

LoadingPercentage& Overlay() {
    return *CommonUIManager::Instance->panelLoadingPercentageView;
}

// Clears votes on both a start and a rejoin, so none from an earlier match is counted in this one.
void ResetVotes() {
    online::NetworkManager::Instance->ResetTurnOverReadyState();
    online::NetworkManager::Instance->ResetPlayAgainReadyState();
}

Routine CoverScreen() {
    Overlay().StartLoadAnimation();
    // Gives the overlay a quarter of a second to cover the old scene before loading begins.
    co_await RealSeconds(kOverlayFadeSeconds);
}

}  // namespace

// The modes and variants are spawned once and kept; the current mode and variant are references to
// one of these six.
GameManager::GameManager(GameObject& object) : Component(object) {
    offlineGameMode = object.Spawn<rules::OfflineGameMode>();
    offlineAIGameMode = object.Spawn<ai::OfflineAIGameMode>();
    onlineGameMode = object.Spawn<rules::OnlineGameMode>();
    blackAndWhiteCarromGame = object.Spawn<rules::BlackAndWhiteCarromGame>();
    discPoolCarromGame = object.Spawn<rules::DiscPoolCarromGame>();
    freeStyleCarromGame = object.Spawn<rules::FreeStyleCarromGame>();
}

void GameManager::Awake() {
    Log::SetConsoleEnabled(false);
    Service<Device>().SetTargetFrameRate(kFrameRate);
    Instance = this;
    Service<Device>().KeepScreenAwake();
    // Needs DataManager::Instance to be set already.
    PickLanguageOnce();
}

void GameManager::PickLanguageOnce() {
    static const std::map<std::string, std::string_view> kLanguages{
        {"en", "English"}, {"hi", "Hindi"}, {"ar", "Arabic"}};
    if (!DataManager::Instance->IsLanguageChange) return;
    // Only the very first start follows the device; after that the language is the player's own choice.
    DataManager::Instance->IsLanguageChange = false;
    const auto language = kLanguages.find(Service<Device>().LanguageCode());
    // A device in "hi" switches to Hindi. For "en", or a code outside the map such as "fr", the
    // language is left as it is.
    if (language != kLanguages.end() && language->first != "en") Service<Localization>().SetLanguage(language->second);
}

void GameManager::OnEnable() {
    Scenes::OnLoaded().Add(this, &GameManager::OnSceneLoaded);
}

void GameManager::OnDisable() {
    Scenes::OnLoaded().Remove(this, &GameManager::OnSceneLoaded);
}

void GameManager::OnSceneLoaded(const Scene& scene) {
    if (scene.name != Constants::SCENE_UI) return;
    // Only the menu scene gets this far. With the state at NONE, ForceWin and ForceLost do nothing
    // there.
    gameState = GameState::NONE;
    if (currentGameMode) currentGameMode->OnBackToHome();
}

bool GameManager::IsCurrentMode(GameMode mode) const {
    // False before any mode has been chosen, so the questions built on this can be asked at any
    // time.
    return currentGameMode && currentGameMode->gameMode == mode;
}

bool GameManager::IsPureOnlineGame() const {
    return IsCurrentMode(GameMode::ONLINE);
}

bool GameManager::IsFakeOnlineGame() const {
    // Both conditions are needed: the same mode also plays plain computer matches, which are free
    // and not online.
    return IsCurrentMode(GameMode::OFFLINE_AI) && offlineAIGameMode->IsFakeOnline();
}

bool GameManager::IsLocalGame() const {
    return IsCurrentMode(GameMode::OFFLINE);
}

int GameManager::GetNumberOfPlayers() const {
    if (gameType == GameType::OneVsOne) return 2;
    // Gives 0 while no game type has been chosen.
    return gameType == GameType::TwoVsTwo ? 4 : 0;
}

int GameManager::GetExpectedMaxPlayersForOnlineMatch() const {
    // A two-against-two match has four seats but may expect fewer real players: with the default
    // of 2, the result is 2 and not 4.
    return gameType == GameType::TwoVsTwo ? numberOfRealPlayersIn2v2Game : GetNumberOfPlayers();
}

std::string GameManager::GetGameModeEvent() const {
    if (!currentCarromGame) return "None";
    const bool isFreeStyle = currentCarromGame->carromGame == CarromGame::FREE_STYLE;
    // Free style in teams gives "Free Style_2v2". Every type other than TwoVsTwo is reported as
    // "1v1", an unset one included.
    return fmt::format("{}_{}", isFreeStyle ? "Free Style" : currentCarromGame->GetName(),
                       gameType == GameType::TwoVsTwo ? "2v2" : "1v1");
}

rules::BaseCarromGame* GameManager::GetCarromGame(CarromGame carromGame) const {
    switch (carromGame) {
        case CarromGame::BLACK_AND_WHITE: return blackAndWhiteCarromGame;
        case CarromGame::DISC_POOL: return discPoolCarromGame;
        case CarromGame::FREE_STYLE: return freeStyleCarromGame;
    }
    // Reached when the value matches no enumerator, for instance one read from a damaged snapshot.
    return nullptr;
}

void GameManager::SetOnlineGameType(CarromGame carromGame, GameType type) {
    gameType = type;
    currentGameMode = onlineGameMode;
    // An unknown variant leaves the current one in place, although the type and mode above have
    // already changed.
    if (rules::BaseCarromGame* variant = GetCarromGame(carromGame)) {
        currentCarromGame = variant;
        variant->numberOfMatchesPlayed = 0;
    }
}

void GameManager::SetDefaultCoinCount() {
    coinCount = kDefaultCoinCount;
}

void GameManager::Reset() {
    gameState = GameState::NONE;
    coinCount = 0;
}

void GameManager::LoadScene(std::string sceneName, Action onLoaded, bool showFading) {
    StartCoroutine(
        LoadWithOverlay(std::move(sceneName), std::move(onLoaded), {.startsAnimation = showFading, .finishes = true}));
}

void GameManager::LoadUIScene(Action action) {
    StartCoroutine(
        LoadWithOverlay(Constants::SCENE_UI, std::move(action), {.startsAnimation = true, .finishes = false}));
}

void GameManager::OpenRoomSelectionScreen(CarromGame carromGame, bool is2v2) {
    screens::HomeView& home = *UIManager::Instance->panelHomeView;
    switch (carromGame) {
        case CarromGame::FREE_STYLE: return home.OnPlayFreeStyle();
        case CarromGame::DISC_POOL: return home.OnPlayDiscPool();
        // Only this variant looks at is2v2; the other two ignore it.
        case CarromGame::BLACK_AND_WHITE: return is2v2 ? home.On2v2() : home.OnPlayBlackAndWhiteCarromGame();
    }
}

void GameManager::StartTutorial() {
    LoadScene(Constants::SCENE_TUTORIAL, {}, true);
}

void GameManager::LoadGameplaySceneForOnline(Action onLoaded, bool canHideLoading) {
    // The callback runs as soon as the scene is ready, and the settling time passes after it. With
    // canHideLoading false, the loading routine leaves the overlay at 70 and other code has to
    // complete it.
    StartCoroutine(LoadWithDelay(std::move(onLoaded), canHideLoading, kOnlineSettleSeconds));
}

void GameManager::StartOfflineGame() {
    currentCarromGame = blackAndWhiteCarromGame;
    LoadScene(
        Constants::SCENE_GAME_PLAY, [this] { StartOfflineGameAfterSceneLoaded(); }, true);
}

void GameManager::StartOfflineFreeStyleGame(int coins, FreeStyleMode mode) {
    SelectFreeStyle(coins, mode);
    LoadScene(
        Constants::SCENE_GAME_PLAY, [this] { StartOfflineGameAfterSceneLoaded(); }, true);
}

void GameManager::SelectFreeStyle(int coins, FreeStyleMode mode) {
    // Both may have been typed into the test panel.
    coinCount = std::clamp(coins, board::kMinCoinCount, board::kMaxCoinCount);
    currentCarromGame = freeStyleCarromGame;
    // Anything but DISCPOOL is played as black and white.
    freeStyleCarromGame->SelectFreeStyleMode(mode == FreeStyleMode::DISCPOOL ? mode : FreeStyleMode::BLACK_AND_WHITE);
    freeStyleCarromGame->OnModeSelect();
}

void GameManager::StartOfflineGameAfterSceneLoaded() {
    // The mode changes only after loading, so the previous one stays current until the new scene
    // is there.
    currentGameMode = offlineGameMode;
    currentGameMode->StartGame();
}

void GameManager::StartOfflineAIGame() {
    StartOfflineAIGame(*blackAndWhiteCarromGame);
}

void GameManager::StartOfflineAIGame(rules::BaseCarromGame& variant) {
    // The variant is set before loading starts; the room and game type keep whatever was chosen
    // earlier.
    currentCarromGame = variant;
    StartArrangedAIGame();
}

void GameManager::StartArrangedAIGame() {
    StartCoroutine(LoadWithDelay([this] { StartOfflineAIGameAfterSceneLoaded(); }, true, kComputerSettleSeconds));
}

void GameManager::StartOfflineAIFreeStyleGame(int coins, FreeStyleMode mode) {
    SelectFreeStyle(coins, mode);
    LoadScene(
        Constants::SCENE_GAME_PLAY, [this] { StartOfflineAIGameAfterSceneLoaded(); }, true);
}

void GameManager::StartOfflineAIGameAfterSceneLoaded() {
    // TakeEntryFee reads the chosen room without a check, so a match that must be paid cannot go
    // on without one.
    if (offlineAIGameMode->IsFakeOnline() && !currentSelectedRoom) return;
    // Must come before the report and the fee, because IsOnlineGame looks at the current mode.
    currentGameMode = offlineAIGameMode;
    ReportGameMode();
    // Plain computer matches skip the fee through the first condition. On failure TakeEntryFee has
    // already called the match off, so nothing is left to do here.
    if (IsOnlineGame() && !TakeEntryFee("AI")) return;
    if (isFromTutorialScene) services::FlurryManager::LogEvent("First_Match_Start");
    currentGameMode->StartGame();
}

void GameManager::StartGame() {
    ReportGameMode();
    // Needs a chosen room and a current mode. The overlay is completed only after payment, so an
    // unpaid match is not uncovered by this method.
    if (!TakeEntryFee("REAL_PLAYER")) return;
    Overlay().SetProgress(100);
    ResetVotes();
    currentGameMode->StartGame();
}

void GameManager::RejoinOnlineGame(const rules::GameData& snapshot) {
    ResetVotes();
    // The reconnecting view stays up when the snapshot could not be restored.
    if (RestoreMatch(*onlineGameMode, snapshot)) GameplayUIManager::Instance->reconnectingView->HideView();
}

void GameManager::ReportGameMode() const {
    services::FlurryManager::LogEvent("Game_Mode", {{"game_mode", IsOnlineGame() ? GetGameModeEvent() : "OFFLINE"}});
}

bool GameManager::TakeEntryFee(std::string_view opponentType) {
    const int fee = currentSelectedRoom->GetEntryCoins(gameType);
    // The callback can run long after this method has returned true. Each match takes its own
    // number, so a late refusal for match 1 finds the counter at 2 and leaves the newer match
    // alone.
    const auto callOff = [this, match = ++matchesStarted] {
        if (match == matchesStarted) CallOffUnpaidMatch();
    };
    // The record may have been taken up from another device since the room was chosen.
    if (!UserHandler::Instance->TakeStake(fee, 0, callOff)) {
        CallOffUnpaidMatch();
        return false;
    }
    services::FlurryManager::LogEvent(
        "Game_Started", {{"room_name", currentSelectedRoom->roomName},
                         {"game_mode", GetGameModeEvent()},
                         {"player_game_no", std::to_string(DataManager::Instance->zaridePlayerData.totalGames)},
                         {"opponent_type", matchMode == MatchMode::FRIENDLY_MATCH ? "FRIENDLY" : opponentType}});
    return true;
}

// Nothing of it is booked or rejoined, and the player hears why in the menu.
void GameManager::CallOffUnpaidMatch() {
    // Told first and in every case, even when there is no match scene to leave.
    UserHandler::Instance->OnMatchCalledOff();
    const Ref<rules::BaseGameMode> mode = currentGameMode;
    // Outside the gameplay scene nothing has been entered yet, so there is no match to disconnect
    // or reset.
    if (!mode || Scenes::Active().buildIndex != Constants::kGameplaySceneIndex) return;
    if (IsPureOnlineGame()) {
        // The rejoin record goes before the connection does, so that leaving is not followed by an
        // attempt to return.
        online::PunNetwork::ClearRejoinRecord();
        online::NetworkManager::Instance->punNetwork->Disconnect();
    } else {
        DataManager::Instance->OnlineAIGameData = "";
        mode->HomeFromGamePauseView();
    }
    if (mode) mode->ResetData();
}

bool GameManager::RestoreMatch(rules::BaseGameMode& controller, const rules::GameData& snapshot) {
    currentGameMode = controller;
    rules::BaseCarromGame* variant = GetCarromGame(snapshot.carromGameType);
    // A snapshot with an unknown variant is tried with the current one. If there is none either,
    // the controller is told that the rejoin failed.
    if (!variant) variant = currentCarromGame;
    if (variant) return variant->SetRejoinGameData(snapshot);
    controller.OnRejoinFailed();
    return false;
}

void GameManager::ForceWin() {
    // The state check comes first: outside play there may be no current mode to end.
    if (gameState == GameState::GAMEPLAY) currentGameMode->EndGame(currentGameMode->myTeam);
}

void GameManager::ForceWinForAI() {
    if (IsFakeOnlineGame()) ForceWin();
}

void GameManager::ForceLost() {
    // The same ending as ForceWin, but with the other team as the winner.
    if (gameState == GameState::GAMEPLAY)
        currentGameMode->EndGame(currentGameMode->GetOpponentTeam(currentGameMode->myTeam));
}

// The name and callback are taken by value because the coroutine goes on after its caller has
// returned; references could outlive what they refer to.
Routine GameManager::LoadWithOverlay(std::string sceneName, Action onLoaded, OverlayLoad steps) {
    if (steps.startsAnimation) co_await CoverScreen();
    co_await Scenes::LoadAsync(sceneName);
    if (steps.finishes) {
        // A frame passes between the steps, so the overlay can show 50 before it moves to 60.
        co_await NextFrame();
        Overlay().SetProgress(50);
        co_await NextFrame();
        Overlay().SetProgress(60);
    }
    Call(onLoaded);
    // Comes after the callback, so the match is set up before the overlay completes. LoadUIScene
    // turns this off and leaves the overlay unfinished.
    if (steps.finishes) Overlay().SetProgress(100);
}

Routine GameManager::LoadWithDelay(Action onLoaded, bool completes, float waitTime) {
    co_await CoverScreen();
    co_await Scenes::LoadAsync(Constants::SCENE_GAME_PLAY);
    Overlay().SetProgress(50);
    co_await NextFrame();
    Overlay().SetProgress(70);
    co_await NextFrame();
    // The scene's objects have had two frames by now, and the callback may pay the fee, start the
    // match or begin a rejoin.
    Call(onLoaded);
    // Keeps the overlay up while the new match settles: 0.3 seconds against the computer, 1.2 for
    // the online route.
    co_await Seconds(waitTime);
    if (completes) Overlay().SetProgress(100);
}

}  // namespace game::core

/*
 * Runs a match from its first turn to its result screen: seats, turn order, turn timer, and the
 * record used to rejoin. StartGame and RejoinGame both pass through BeginMatch, which stops old
 * routines and picks up the current carrom game before it is initialised. Turns then move between
 * the players and that game, while the timer here calls whichever of them must act when time runs
 * out. Seats alternate between the teams, so seat % 2 gives the team and seat / 2 the place in it.
 * An empty seat is a null player, which is why currentPlayerIndex is kept beside currentPlayer.
 */
#include "game/rules/modes/BaseGameMode.h"

#include "game/board/Carrom.h"
#include "game/board/input/InputManager.h"
#include "game/board/striker/PlayerSide.h"
#include "game/core/EventManager.h"
#include "game/core/SoundManager.h"
#include "game/core/data/DataManager.h"
#include "game/core/match/CameraManager.h"
#include "game/core/match/GameManager.h"
#include "game/rules/MatchScreen.h"
#include "game/rules/seats/BasePlayer.h"
#include "game/rules/seats/PlayerTeam.h"
#include "game/rules/snapshot/RejoinGameData.h"
#include "game/rules/variants/BaseCarromGame.h"
#include "game/services/ads/AdManager.h"
#include "game/services/telemetry/FlurryManager.h"

namespace game::rules {
namespace {

using core::GameManager;
using core::GameMode;
using core::GameState;
using core::GameType;

constexpr float kCoinTypeDelay = 1;
constexpr float kFirstTurnDelay = 2;
constexpr float kWinnerBannerSeconds = 5;

// With more than this many seconds left the aim assist adds the larger extra, otherwise the
// smaller one.
constexpr float kAimAssistHurrySeconds = 5;
constexpr float kAimAssistExtraSeconds = 3;
constexpr float kAimAssistHurriedExtraSeconds = 2;

bool IsTwoVsTwo() {
    return GameManager::Instance->gameType == GameType::TwoVsTwo;
}

void SetInputActive(bool isActive) {
    if (board::InputManager::Instance) board::InputManager::Instance->SetActive(isActive);
}

}  // namespace

BaseGameMode::BaseGameMode(GameObject& object, GameMode gameMode) : Component(object), gameMode(gameMode) {}

BaseGameMode::~BaseGameMode() = default;

void BaseGameMode::OnEnable() {
    core::EventManager::onDisconnectFromServer.Add(this, &BaseGameMode::OnDisconnectFromServer);
}

void BaseGameMode::OnDisable() {
    core::EventManager::onDisconnectFromServer.Remove(this, &BaseGameMode::OnDisconnectFromServer);
}

// ---- The life of a match

void BaseGameMode::StartGame() {
    // Must come first, as it sets the carromGame that the next line uses.
    BeginMatch();
    carromGame->Init(this);
    board::Carrom::Instance->OnGameStart();
    ShowMatch();
    // The handle is kept so that StopTurns can cancel the opening, and so that snapshots can tell
    // that no turn has begun.
    firstTurn = StartCoroutine(WaitAndSetPlayer());
}

void BaseGameMode::BeginMatch() {
    // Has to precede the new carromGame, since it stops the coroutines of the game held until now.
    StopMatchRoutines();
    GameManager::Instance->gameState = GameState::GAMEPLAY;
    gameStartTime = Time::RealtimeSinceStartup();
    carromGame = GameManager::Instance->currentCarromGame;
    winnerTeam = nullptr;
}

void BaseGameMode::ShowMatch() {
    SetInputActive(true);
    MatchScreen::Show();
}

// The seat is set before any waiting, so a snapshot taken meanwhile already names the opener. The
// first turn comes after 2 seconds, or after 1 + 2 = 3 when the player's coin type is shown. The
// match may end during a wait, so its state is checked again after each one.
Routine BaseGameMode::WaitAndSetPlayer() {
    if (!IsMatchRunning()) co_return;
    SetCurrentSeat(GetRandomPlayerForFirstTurn());
    SetCameraInitialRotation();
    if (GameManager::Instance->IsOnlineGame() || gameMode == GameMode::OFFLINE_AI) {
        co_await Seconds(kCoinTypeDelay);
        if (IsMatchRunning()) carromGame->ShowPlayerCoinTypeFeedback(myTeam->coinIndex);
    }
    co_await Seconds(kFirstTurnDelay);
    if (!IsMatchRunning()) co_return;
    if (currentPlayer) {
        currentPlayer->TurnStart(true);
    } else if (IsTwoVsTwo()) {
        carromGame->VirtualTurnStart();
    }
}

// Nothing is drawn by lot: the team with coin type A opens. In 2v2, with the first team holding A
// in matches 0 and 2, the seats for match counts 0, 1, 2 and 3 are 0, 1, 0 + 2 = 2 and 1 + 2 = 3.
int BaseGameMode::GetRandomPlayerForFirstTurn() const {
    const int white = teams.front()->coinType == core::CoinType::A ? 0 : 1;
    // The colours swap at every rematch, so over four matches each of four seats opens once.
    const bool isPartnersTurn = IsTwoVsTwo() && carromGame->numberOfMatchesPlayed % 4 >= 2;
    return white + (isPartnersTurn ? 2 : 0);
}

void BaseGameMode::SetCameraInitialRotation() {
    if (!myTeam || !core::CameraManager::Instance) return;
    core::CameraManager::Instance->SetRotation(myTeam->slots.front().side->GetRotation());
}

void BaseGameMode::EndGame(PlayerTeam* winner) {
    // A second call falls out here, because the first one sets gameState to NONE.
    if (!IsMatchRunning()) return;
    StopTurns();
    // Set before the first match is reported, since IsMeWin compares this team with myTeam.
    winnerTeam = winner;
    if (std::exchange(GameManager::Instance->isFromTutorialScene, false)) ReportFirstMatch();
    MatchScreen::CloseAllPanels();
    GameManager::Instance->gameState = GameState::NONE;
    SetInputActive(false);
    // Started after StopTurns, which leaves it alone; leaving for home during the banner cancels
    // it through StopMatchRoutines.
    StartCoroutine(WaitAndShowGameWinningScreen());
}

void BaseGameMode::ReportFirstMatch() const {
    services::FlurryManager::LogEvent("First_Match_Complete");
    services::FlurryManager::LogEvent("First_Match_Result", {{"result", IsMeWin() ? "win" : "Lose"}});
}

Routine BaseGameMode::WaitAndShowGameWinningScreen() {
    IsMeWin() ? core::SoundManager::PlayVictorySFX() : core::SoundManager::PlayDefeatSFX();
    MatchScreen::ShowWinner(*winnerTeam, IsMeWin());
    co_await Seconds(kWinnerBannerSeconds);
    ShowResult();
}

// Without a match screen neither the advertisement nor the result appears. Otherwise the result is
// the callback of the advertisement, or is shown at once if the player has bought their removal or
// there is no AdManager.
void BaseGameMode::ShowResult() {
    if (!MatchScreen::PrepareResult()) return;
    auto showResult = Guard([this] {
        if (winnerTeam) MatchScreen::ShowResult(*winnerTeam);
    });
    if (core::DataManager::Instance->zaridePlayerData.iapPacks.isRemoveAdPurchased || !services::AdManager::Instance) {
        return showResult();
    }
    services::AdManager::Instance->ShowAdOnGameComplate(IsMeWin(), showResult);
}

void BaseGameMode::PlayAgain() {
    attemptType = AttemptType::PLAY_AGAIN;
}

void BaseGameMode::HomeFromGamePauseView() {
    StopMatchRoutines();
    GameManager::Instance->LoadUIScene();
}

void BaseGameMode::HomeFromGameOverView() {
    StopMatchRoutines();
    GameManager::Instance->LoadUIScene();
}

void BaseGameMode::ResetData() {
    StopMatchRoutines();
    ClearSeats();
    myTeam = nullptr;
}

void BaseGameMode::OnBackToHome() {
    StopMatchRoutines();
    SetInputActive(false);
    ClearSeats();
}

void BaseGameMode::StopTurns() {
    StopTimer();
    firstTurn.Stop();
    // A stopped routine does not reach its own line that hides the waiting notice, so the notice
    // is hidden here, while IsRunning can still tell.
    if (waitForPlayer.IsRunning()) MatchScreen::SetWaitingForPlayer(false);
    waitForPlayer.Stop();
    // The game may already belong to another mode, whose coroutines must go on.
    if (carromGame && carromGame->baseGameMode == this) carromGame->StopAllCoroutines();
}

void BaseGameMode::StopMatchRoutines() {
    // StopTurns goes first because it asks which routines are still running; after
    // StopAllCoroutines the ticking sound and the waiting notice would be left on.
    StopTurns();
    StopAllCoroutines();
    isTimerPaused = false;
}

// The order of calls fixes the team index, and with it the seats. The returned reference stays
// valid when the list grows, because the list holds shared pointers.
PlayerTeam& BaseGameMode::AddTeam(core::CoinType coinType) {
    PlayerTeam& team = *teams.emplace_back(std::make_shared<PlayerTeam>());
    team.InitCoins(coinType);
    return team;
}

void BaseGameMode::ClearSeats() {
    currentPlayer = nullptr;
    players.clear();
    playerStrikers.clear();
    // The last teams stay alive in formerTeams, so pointers to them outlast the clearing. The
    // check keeps a second call from replacing them with an empty list.
    if (!teams.empty()) formerTeams = std::exchange(teams, {});
}

// ---- Snapshots

TurnData BaseGameMode::GetCurrentTurnData() const {
    // Before the first turn no timer runs, yet the whole turn is still to come.
    const float remaining = firstTurn.IsRunning() ? GetCurrentPlayerTeam()->totalPlayerTime : GetRemainingTime();
    // An empty seat is recorded as id 0.
    return {currentPlayer ? currentPlayer->GetPlayerID() : 0, remaining};
}

BasePlayer* BaseGameMode::GetPlayer(int id) const {
    const auto seat =
        std::ranges::find_if(players, [&](BasePlayer* player) { return player && player->GetPlayerID() == id; });
    return seat != players.end() ? seat->Get() : nullptr;
}

// Restores the seat before RejoinInit, so the game is rebuilt with the current seat known. If the
// shot had already changed the turn, the seat is that of the shot's player and the next turn is
// started from there. Otherwise the recorded turn goes on with its remaining time.
void BaseGameMode::RejoinGame(const RejoinGameData& rejoinGameData) {
    const ShotInfoData& shot = rejoinGameData.carromGameData.shotInfo;
    const TurnData& turn = rejoinGameData.turnData;
    BeginMatch();
    SetCurrentSeat(FindSeat(shot.isTurnChanged ? shot.playerId : turn.currentPlayerTurnId, rejoinGameData.teamDatas));
    carromGame->RejoinInit(this, rejoinGameData);
    ShowMatch();
    SetCameraInitialRotation();
    if (shot.isTurnChanged) {
        carromGame->StartNextTurn();
    } else if (currentPlayer) {
        currentPlayer->OnTurnResume(turn.currentPlayerTurnRemainingTime);
    } else {
        ResumeEmptySeat(rejoinGameData);
    }
}

// Tries the players now seated, then the ids recorded for the teams, then the first empty seat,
// and falls back to seat 0. For a recorded id, seat 3 is looked up as team 3 % 2 = 1, place 3 / 2
// = 1.
int BaseGameMode::FindSeat(int id, const std::vector<TeamData>& teamDatas) const {
    if (const BasePlayer* player = GetPlayer(id)) return player->index;
    for (int seat = 0; seat < std::ssize(players); ++seat) {
        if (teamDatas.at(seat % 2).teamPlayerId.at(seat / 2) == id) return seat;
    }
    const auto empty = std::ranges::find_if(players, [](const BasePlayer* player) { return !player; });
    return empty != players.end() ? static_cast<int>(empty - players.begin()) : 0;
}

// In 2v2 a shot already played means that the turn only has to be finished, so no timer starts. In
// other games the timer runs for the absent player, and OnTimeOver then waits for their return.
void BaseGameMode::ResumeEmptySeat(const RejoinGameData& record) {
    if (IsTwoVsTwo() && record.carromGameData.shotInfo.isShotPlayed) return carromGame->VirtualTurnOver();
    if (IsTwoVsTwo()) carromGame->VirtualTurnStart();
    ResumeTimer(record.turnData.currentPlayerTurnRemainingTime, GetCurrentPlayerTeam());
}

void BaseGameMode::OnRejoinFailed() {
    core::DataManager& data = *core::DataManager::Instance;
    if (gameMode == GameMode::ONLINE) {
        data.RoomName = "";
        data.RegionName = "";
    } else {
        data.OnlineAIGameData = "";
    }
    HomeFromGamePauseView();
    ResetData();
}

// ---- Turn order

PlayerTeam* BaseGameMode::GetCurrentPlayerTeam() const {
    const size_t index = currentPlayerIndex % 2;
    return index < teams.size() ? teams[index].get() : nullptr;
}

PlayerTeam* BaseGameMode::GetCurrentPlayerOpponentTeam() const {
    const size_t index = (currentPlayerIndex + 1) % 2;
    return index < teams.size() ? teams[index].get() : nullptr;
}

// Moves currentPlayerIndex but not currentPlayer, which SetCurrentPlayer must set afterwards.
// Counting starts from the current player's own seat, or from the index if that seat is empty, so
// after an empty seat each further call moves on by one. The result may be null for an empty seat.
// With four seats, 3 is followed by (3 + 1) % 4 = 0.
BasePlayer* BaseGameMode::GetNextPlayer() {
    if (players.empty()) return nullptr;
    currentPlayerIndex =
        ((currentPlayer ? currentPlayer->index : currentPlayerIndex) + 1) % static_cast<int>(players.size());
    return players[currentPlayerIndex];
}

// Leaves the index alone; GetNextPlayer has already moved it.
void BaseGameMode::SetCurrentPlayer(BasePlayer* player) {
    currentPlayer = player;
}

void BaseGameMode::SetCurrentSeat(int index) {
    currentPlayer = players.at(index);
    currentPlayerIndex = index;
}

BasePlayer* BaseGameMode::GetOpponentPlayer() const {
    return GetOpponentPlayer(currentPlayer);
}

// The opponent is the player in the next seat, which belongs to the other team because seats
// alternate. Null if there are no seats or that one is empty.
BasePlayer* BaseGameMode::GetOpponentPlayer(const BasePlayer* player) const {
    if (players.empty()) return nullptr;
    return players[((player ? player->index : currentPlayerIndex) + 1) % players.size()];
}

PlayerTeam* BaseGameMode::GetOpponentTeam(const PlayerTeam* playerTeam) const {
    // A team that is not in the list has index -1, which gives (-1 + 1) = 0, the first team.
    return teams.empty() ? nullptr : teams[(GetTeamIndex(playerTeam) + 1) % teams.size()].get();
}

int BaseGameMode::GetTeamIndex(const PlayerTeam* playerTeam) const {
    const auto team = std::ranges::find(teams, playerTeam, &std::shared_ptr<PlayerTeam>::get);
    return team != teams.end() ? static_cast<int>(team - teams.begin()) : -1;
}

bool BaseGameMode::IsMeWin() const {
    return winnerTeam && winnerTeam.Get() == myTeam;
}

bool BaseGameMode::IsMyTurn() const {
    // Every seat of a local match belongs to someone at this device.
    if (gameMode == GameMode::OFFLINE) return true;
    const BaseGameMode* active = GameManager::Instance->currentGameMode;
    // Against the AI the answer comes from the first seat of the active mode; modes other than the
    // two offline ones get false here.
    if (gameMode != GameMode::OFFLINE_AI || !active || active->players.empty()) return false;
    const BasePlayer* first = active->players.front();
    return first && first->isMyTurn;
}

// The gameState alone is not enough, as another mode may have become current or the seats may have
// been cleared.
bool BaseGameMode::IsMatchRunning() const {
    const GameManager& manager = *GameManager::Instance;
    return manager.gameState == GameState::GAMEPLAY && manager.currentGameMode == this && !players.empty();
}

bool BaseGameMode::IsBetweenTurns() const {
    return firstTurn.IsRunning() || carromGame->IsNextTurnPending();
}

bool BaseGameMode::IsPauseTimeAllowed() const {
    return GameManager::Instance->IsOnlineGame() && IsMatchRunning();
}

float BaseGameMode::GetTimeSinceGameStart() const {
    return static_cast<float>(Time::RealtimeSinceStartup() - gameStartTime);
}

// ---- Turn timer

void BaseGameMode::StartTimer(float time, PlayerTeam* team) {
    StopTimer();
    timedTeam = team;
    TOTAL_TURN_TIME = team->totalPlayerTime;
    i = time;
    timer = StartCoroutine(DoStartTimer());
}

// Turns the seconds left into the share spent: with 5 of 20 seconds left, (20 - 5) / 20 = 0.75.
void BaseGameMode::ResumeTimer(float iTime, PlayerTeam* team) {
    StartTimer(InverseLerp(0, team->totalPlayerTime, team->totalPlayerTime - iTime), team);
}

// True if a running timer was stopped. With none running, a strict call returns false and leaves a
// pending time-over in place, while a lenient call cancels it and returns true.
bool BaseGameMode::StopTimer(bool isStrict) {
    if (!timer.IsRunning()) {
        // A shot released in the very frame that the time ran out stands, so its turn must not end under it.
        if (!isStrict) timeOver.Stop();
        return !isStrict;
    }
    core::SoundManager::StopClockTickingSFX();
    timer.Stop();
    i = 1;
    return true;
}

// Zero once the timer has been stopped or has run out, as i is then at least 1.
float BaseGameMode::GetRemainingTime() const {
    return TOTAL_TURN_TIME * Clamp01(1 - i);
}

void BaseGameMode::IncreaseAimAssistTime() {
    // Also keeps the division below from having a zero divisor.
    if (i >= 1) return;
    const float remaining = GetRemainingTime();
    const float extra = remaining > kAimAssistHurrySeconds ? kAimAssistExtraSeconds : kAimAssistHurriedExtraSeconds;
    // Stretches the whole turn and leaves i as it is, so the displayed share does not jump. At i =
    // 0.5 of 20 seconds, 10 are left; the new length is (10 + 3) / 0.5 = 26, of which half is 13.
    TOTAL_TURN_TIME = (remaining + extra) / (1 - i);
}

Routine BaseGameMode::DoStartTimer() {
    while (i < 1) {
        // A pause stops the count but not the routine, so the timer still counts as running and
        // the clock is still drawn.
        if (!isTimerPaused) i += Time::DeltaTime() / TOTAL_TURN_TIME;
        MatchScreen::ShowTurnTime(*timedTeam, Clamp01(1 - i), TOTAL_TURN_TIME);
        co_await NextFrame();
    }
    // A separate routine, so that this one ends and StopTimer can tell a time-over that is pending
    // from a timer still running.
    timeOver = StartCoroutine(OnTimeOver());
}

Routine BaseGameMode::OnTimeOver() {
    // The frame's delay leaves StopTimer a chance to cancel the time-over.
    co_await NextFrame();
    if (!IsMatchRunning()) co_return;
    if (currentPlayer) {
        currentPlayer->OnTimeOver();
    } else if (IsTwoVsTwo()) {
        carromGame->VirtualTurnOver();
    } else {
        // The seat is empty in a game without virtual turns, so the turn is held until somebody
        // takes it.
        Restart(waitForPlayer, WaitForRejoiningPlayer());
    }
}

Routine BaseGameMode::WaitForRejoiningPlayer() {
    MatchScreen::SetWaitingForPlayer(true);
    co_await Until([this] { return currentPlayer != nullptr; });
    MatchScreen::SetWaitingForPlayer(false);
    // The player's return may have ended the turn and started the next one already.
    if (!timer.IsRunning()) currentPlayer->OnTimeOver();
}

// Frames do not advance the timer while the app is suspended, so the time away is charged to the
// turn on return.
void BaseGameMode::OnAppPause(bool state) {
    if (!IsPauseTimeAllowed()) return;
    if (state) {
        pauseDateTime = Time::LocalInstantNow();
    } else {
        SpendTurnTime(static_cast<float>(GetSecondsAway()));
    }
}

std::int64_t BaseGameMode::GetSecondsAway() const {
    // The stamps are taken uncut and only the time away is cut, or most absences would cost a second too many.
    return std::chrono::duration_cast<std::chrono::seconds>(Time::LocalInstantNow() - pauseDateTime).count();
}

// Being away for 7 of 20 seconds adds 0.35 to i. The cap at 1 lets the timer loop end on its next
// check, and after a stopped timer, where i is already 1, nothing changes.
void BaseGameMode::SpendTurnTime(float seconds) {
    i = std::min(1.0f, i + InverseLerp(0, TOTAL_TURN_TIME, seconds));
}

}  // namespace game::rules

/*
 * Runs a carrom match on this device against computer players, shown either as the plain computer
 * or as online opponents. StartGame clears the previous match, creates teams and seats, gives each
 * team its panel and then starts the base mode. Seats alternate between the teams, with the player
 * in seat 0 and my team at teams[0]; much of the code here counts on that. Any way out of a match
 * goes through CloseTurn, so that no turn is left open behind it.
 */
#include "game/ai/matches/OfflineAIGameMode.h"

#include "game/ai/behaviour/AIBehaviour.h"
#include "game/ai/behaviour/AIProfiles.h"
#include "game/ai/matches/RankCalculator.h"
#include "game/ai/seat/AIPlayer.h"
#include "game/board/Carrom.h"
#include "game/board/assist/AimAssistManager.h"
#include "game/board/result/ShotInfo.h"
#include "game/board/striker/PlayerSide.h"
#include "game/core/configuration/RoomManager.h"
#include "game/core/data/DataManager.h"
#include "game/core/match/GameManager.h"
#include "game/core/match/PlayerManager.h"
#include "game/core/views/UIManager.h"
#include "game/rules/MatchScreen.h"
#include "game/rules/seats/OfflinePlayer.h"
#include "game/rules/seats/PlayerTeam.h"
#include "game/rules/variants/BaseCarromGame.h"
#include "game/screens/matchmaking/OpponentSearchView.h"

namespace game::ai {
namespace {

using board::AimAssistManager;
using core::CoinType;
using core::DataManager;
using rules::PlayerTeam;

constexpr int kBlackPuck = 0;
constexpr int kWhitePuck = 1;
constexpr int kPartnersSeat = 2;
constexpr int kStrengthFromRank = -1;

constexpr int kSecondsAwayForQuickShot = 4;
constexpr float kQuickShotDelay = 1;
constexpr float kTurnsAwayBeforeAbandoning = 2;

core::GameManager& Game() {
    return *core::GameManager::Instance;
}

bool IsTwoVsTwo() {
    return Game().gameType == core::GameType::TwoVsTwo;
}

board::PlayerSide& SideOfSeat(int seat) {
    using enum board::PlayerSideType;
    constexpr std::array kClockwise{FRONT, LEFT, BACK, RIGHT};
    // With two players, seat 1 becomes entry 2, BACK, which faces the player at FRONT. With four,
    // seats 0 to 3 follow the array.
    return *board::Carrom::Instance->GetPlayerSide(kClockwise.at(IsTwoVsTwo() ? seat : 2 * seat));
}

int PlainPuckOf(const PlayerTeam& team) {
    return team.coinType == CoinType::A ? kWhitePuck : kBlackPuck;
}

int OpponentsStrength() {
    const auto& room = Game().currentSelectedRoom;
    // A room may fix the strength through its botIndex; with -1, or with no room selected, the
    // player's rank decides.
    return room && room->botIndex != kStrengthFromRank ? room->botIndex : RankCalculator::Instance->botOpponentValue;
}

template <class Seat>
Seat& AddSeat(std::vector<Ref<rules::BasePlayer>>& seats, core::PlayerType type) {
    // The cast is unchecked, so `type` must be one for which GeneratePlayer creates a Seat. The
    // reference is to the player itself and not to its slot in the vector, so adding further seats
    // does not disturb it.
    return static_cast<Seat&>(*seats.emplace_back(core::PlayerManager::Instance->GeneratePlayer(type)));
}

}  // namespace

OfflineAIGameMode::OfflineAIGameMode(GameObject& object) : BaseGameMode(object, core::GameMode::OFFLINE_AI) {}

void OfflineAIGameMode::OnEnable() {
    BaseGameMode::OnEnable();
    AimAssistManager::onAimAssistEnable.Add(this, &OfflineAIGameMode::OnAimAssistEnable);
}

void OfflineAIGameMode::OnDisable() {
    BaseGameMode::OnDisable();
    AimAssistManager::onAimAssistEnable.Remove(this, &OfflineAIGameMode::OnAimAssistEnable);
}

void OfflineAIGameMode::SetAIBehaviourDifficultyProfileForOfflineComputerAI(BehaviourProfileMode difficulty) {
    // A number cast to the enum may lie outside it; such a value becomes EASY or HARD, whichever
    // is nearer.
    behaviourProfileMode = std::clamp(difficulty, BehaviourProfileMode::EASY, BehaviourProfileMode::HARD);
    modeType = OfflineAIGameModeType::AI;
}

// ---- Seats

void OfflineAIGameMode::StartGame() {
    // Must come before any seating, since it closes a turn that may still be open from the last
    // match.
    ResetData();
    if (IsFakeOnline()) {
        SeatAgainstInventedOpponents(DrawMyCoinType());
        board::Carrom::Instance->SetCoinRotation(Game().currentCarromGame->GetRandomRotation());
        AimAssistManager::Instance->ResetAimAssistCost();
    } else {
        SeatAgainstComputer();
    }
    // Follows the seating, which is what puts the names, profiles and coin sets on the teams.
    for (int index = 0; index < std::ssize(teams); ++index) {
        teams[index]->Init(rules::MatchScreen::TeamPanel(index));
        if (IsFakeOnline()) teams[index]->InitXPLevels();
    }
    BaseGameMode::StartGame();
}

CoinType OfflineAIGameMode::DrawMyCoinType() {
    const int rematches = Game().currentCarromGame->numberOfMatchesPlayed;
    // The exchange clears the flag, so this fixed start is used once; with no matches played yet
    // it gives the player CoinType::A.
    if (std::exchange(isMyFirstTurn, false)) {
        randomTurnIndex = 0;
    } else if (rematches == 0) {
        randomTurnIndex = Random::Range(0, 2);
    }
    // The drawn index is kept through rematches, so the coin types alternate. With index 1 the
    // player gets B in the first match, A in the second and B in the third.
    return rematches % 2 == randomTurnIndex ? CoinType::A : CoinType::B;
}

void OfflineAIGameMode::AddTeams(CoinType myCoinType) {
    rules::MatchScreen::ActivateLayout();
    // My team has to be added first: seats are matched to teams by seat % 2, and teams[1] is taken
    // to be the opponents.
    myTeam = AddTeam(myCoinType);
    AddTeam(myCoinType == CoinType::A ? CoinType::B : CoinType::A);
    for (const auto& team : teams) team->coinIndex = PlainPuckOf(*team);
}

void OfflineAIGameMode::SeatAgainstComputer() {
    AddTeams(CoinType::A);
    myTeam->playerUserNames.push_back(DataManager::Instance->playerData.playerName());
    if (!Game().isOfflineGame) myTeam->playerProfiles.push_back(GetMyPlayerProfileData());
    AddSeat<rules::OfflinePlayer>(players, core::PlayerType::OFFLINE).Init(SideOfSeat(0), 0, *myTeam);

    teams[1]->playerUserNames.emplace_back("AI");
    AIPlayer& computer = AddSeat<AIPlayer>(players, core::PlayerType::AI);
    computer.Init(SideOfSeat(1), 1, *teams[1]);
    computer.aiBehaviour->SetAIBehaviour(behaviourProfileMode, modeType);
    computer.SetAIMBot();
}

void OfflineAIGameMode::SeatAgainstInventedOpponents(CoinType myCoinType) {
    AddTeams(myCoinType);
    // Deals in seat order, so that a seat's profile ends up at place seat / 2 in its team, the
    // same place that is passed to OnlineInit below. Seat 3, for instance, is place 1 of teams[1].
    DealCards();
    AddSeat<rules::OfflinePlayer>(players, core::PlayerType::OFFLINE).OnlineInit(SideOfSeat(0), 0, *myTeam);
    for (int seat = 1; seat < Game().GetNumberOfPlayers(); ++seat) {
        AIPlayer& computer = AddSeat<AIPlayer>(players, core::PlayerType::AI);
        computer.OnlineInit(SideOfSeat(seat), seat, *teams[seat % 2], seat / 2);
        computer.aiBehaviour->SetAIBehaviour(AIProfiles::Get().GetAIBehaviourProfile(OpponentsStrength()));
        computer.SetAIMBot();
    }
    // With four players the teams keep the plain sets given by AddTeams.
    if (!IsTwoVsTwo()) ChoosePucks();
}

void OfflineAIGameMode::DealCards() {
    for (int seat = 0; seat < Game().GetNumberOfPlayers(); ++seat) {
        PlayerTeam& team = *teams[seat % 2];
        // onlineBotPlayerProfiles must hold a profile for every seat but the player's before the
        // match starts; at() throws if one is lacking.
        team.playerProfiles.push_back(seat == 0 ? GetMyPlayerProfileData() : onlineBotPlayerProfiles.at(seat - 1));
        team.playerUserNames.push_back(team.playerProfiles.back().playerName);
    }
}

void OfflineAIGameMode::ChoosePucks() {
    for (const auto& team : teams) team->coinIndex = team->playerProfiles.front().puckIndex;
    int& theirs = teams[1]->coinIndex;
    // Two equal sets could not be told apart on the board, so the opponent gives way: to the plain
    // black set, or to the white one if both had black.
    if (theirs != myTeam->coinIndex) return;
    theirs = theirs == kBlackPuck ? kWhitePuck : kBlackPuck;
    // The opponent was seated before the sets were chosen, so its sprites have to be changed
    // afterwards.
    players[1]->ChangePlayerCoinSprites(theirs);
}

AIPlayer* OfflineAIGameMode::ComputerAt(int seat) const {
    // Null for a seat that is not filled and for one held by a person, so callers can use it as a
    // test.
    return seat < std::ssize(players) ? dynamic_cast<AIPlayer*>(players[seat].Get()) : nullptr;
}

bool OfflineAIGameMode::IsPartnersTurn() const {
    // Seat 2 is filled only in a match of four, so with two players this is false.
    const AIPlayer* partner = ComputerAt(kPartnersSeat);
    return partner && partner->isMyTurn;
}

// ---- During the match

void OfflineAIGameMode::OnCoinPocket(CoinType coinType) {
    AIPlayer* opponent = ComputerAt(1);
    if (!opponent) return;
    opponent->aiBehaviour->OnCoinPocket(coinType);
    if (IsFakeOnline()) opponent->aiBehaviour->CallAciton(coinType);
}

void OfflineAIGameMode::OnAimAssistEnable() {
    if (IsPauseTimeAllowed() && !IsTwoVsTwo()) IncreaseAimAssistTime();
}

void OfflineAIGameMode::OnAppPause(bool state) {
    if (!IsPauseTimeAllowed()) return;
    // Saves both on leaving and on coming back. The save precedes the handling of the return, so
    // nothing is written after that has abandoned the match and cleared its data.
    SaveCurrentGameProgress();
    if (state) {
        pauseDateTime = Time::LocalInstantNow();
    } else {
        OnReturnFromBackground();
    }
}

void OfflineAIGameMode::OnReturnFromBackground() {
    const auto secondsAway = static_cast<float>(GetSecondsAway());
    // A negative time means that the device's clock was set back, which is treated like too long
    // an absence. If a turn lasted 15 seconds, anything over 30 would end the match.
    if (secondsAway < 0 || secondsAway > kTurnsAwayBeforeAbandoning * TOTAL_TURN_TIME) {
        DataManager::Instance->OnlineAIGameData = "";
        HomeFromGamePauseView();
        ResetData();
    } else if (IsMyTurn()) {
        // The player's clock is charged for the time away, so leaving the app does not stretch a
        // turn.
        SpendTurnTime(secondsAway);
    } else if (AIPlayer* computer = ComputerAt(currentPlayerIndex);
               computer && secondsAway >= kSecondsAwayForQuickShot) {
        // After 4 seconds or more away, the computer drops what it was waiting for and shoots
        // after a short delay. After a shorter absence it simply carries on.
        computer->StopAllCoAndPlayShot(kQuickShotDelay);
    }
}

// ---- The end

void OfflineAIGameMode::EndGame(PlayerTeam* winner) {
    // Ignores a call when no match is running, so the win below is not counted for it.
    if (!IsMatchRunning()) return;
    // Comes before the base class ends the match, while the current player and the game are still
    // in place.
    CloseTurn();
    BaseGameMode::EndGame(winner);
    if (!IsFakeOnline()) return;
    DataManager::Instance->OnlineAIGameData = "";
    if (IsMeWin()) core::RoomManager::Instance->OnOnlineGameWin();
}

void OfflineAIGameMode::CloseTurn() {
    // Without an open turn there is nothing to close, and carromGame is not touched. That lets
    // ResetData call this even before the first match.
    if (!currentPlayer || !currentPlayer->isMyTurn) return;
    // The match ends in the middle of a turn, whose shot must not be played, judged or followed by another.
    carromGame->shotInfo->isTurnChanged = true;
    carromGame->nextTurnData = {.isGameOver = true};
    // Must come last, so that whatever the end of the turn sets off already finds the two marks
    // above.
    currentPlayer->TurnOver();
}

void OfflineAIGameMode::ResetData() {
    // Goes before the base reset because it needs the current player and the game that belong to
    // the old match.
    CloseTurn();
    BaseGameMode::ResetData();
}

void OfflineAIGameMode::OnConnectionInterruption_Gameplay() {
    if (!IsFakeOnline()) return;
    // The progress has to be saved while the match still exists; the resets that follow discard
    // its state.
    SaveCurrentGameProgress();
    ResetData();
    Game().Reset();
    Game().LoadUIScene();
}

void OfflineAIGameMode::OnConnectionInterruption_UI() {
    if (!IsFakeOnline()) return;
    // The opponent search may still be under way in the menus, so it is stopped before the state
    // is reset. No progress is saved here, unlike during play.
    if (core::UIManager::Instance) core::UIManager::Instance->OpponentFindingPanel().StopAIGameCoroutine();
    ResetData();
    Game().Reset();
}

}  // namespace game::ai

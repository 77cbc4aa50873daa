/*
 * Runs a room match on this client, from seating the players to booking a win. StartGame takes the
 * seats from NetworkManager's list, while a rejoin seats them from snapshot records through
 * GeneratePlayers; both go through SeatPlayers, which fills `teams`, `players` and
 * `playerStrikers` in one seat order. When somebody drops out, OnPlayerLeft may start a routine in
 * `absence`; OnRejoinPlayer stops it, fills the empty entry and gives the turn back if it stands
 * at that seat. The turn index, the timer and the shot record belong to the match, so they outlast
 * a seat object.
 */
#include "game/rules/modes/OnlineGameMode.h"

#include "game/ai/matches/OfflineAIGameMode.h"
#include "game/board/Carrom.h"
#include "game/board/assist/AimAssistManager.h"
#include "game/board/result/ShotInfo.h"
#include "game/board/striker/PlayerSide.h"
#include "game/board/striker/Striker.h"
#include "game/board/striker/Trajectory.h"
#include "game/core/Constants.h"
#include "game/core/EventManager.h"
#include "game/core/Utility.h"
#include "game/core/configuration/RoomManager.h"
#include "game/core/data/DataManager.h"
#include "game/core/match/CameraManager.h"
#include "game/core/match/GameManager.h"
#include "game/core/views/PopupManager.h"
#include "game/online/room/NetworkManager.h"
#include "game/online/room/PunNetwork.h"
#include "game/online/room/RoomCalls.h"
#include "game/online/seats/PunAIPlayer.h"
#include "game/online/seats/SeatLink.h"
#include "game/physics/Rigidbody.h"
#include "game/rules/MatchScreen.h"
#include "game/rules/seats/OnlinePlayer.h"
#include "game/rules/seats/PlayerTeam.h"
#include "game/rules/snapshot/TeamData.h"
#include "game/rules/variants/BlackAndWhiteCarromGame.h"

namespace game::rules {
namespace {

using board::PlayerSideType;
using core::CoinType;
using core::GameManager;
using online::NetworkManager;
using online::NetworkPlayerData;

constexpr std::array kSidesOfOneVsOne{PlayerSideType::FRONT, PlayerSideType::BACK};
// Indexed by seat. Partners are two seats apart and so face each other: seats 0 and 2 take FRONT
// and BACK, seats 1 and 3 take LEFT and RIGHT.
constexpr std::array kSidesOfTwoVsTwo{PlayerSideType::FRONT, PlayerSideType::LEFT, PlayerSideType::BACK,
                                      PlayerSideType::RIGHT};

bool IsTwoVsTwo() {
    return GameManager::Instance->gameType == core::GameType::TwoVsTwo;
}

PlayerSideType SideOf(int seat) {
    return IsTwoVsTwo() ? kSidesOfTwoVsTwo.at(seat) : kSidesOfOneVsOne.at(seat);
}

core::PlayerProfile& CardOf(const BasePlayer& seat) {
    // The seat must have an entry in the room's list, and its profile must already hold a value.
    return NetworkManager::Instance->FindSeat(seat)->playerProfile.value();
}

/// The seats in the turn order of these records; fewer when the room has no object for one of them.
std::vector<BasePlayer*> FindSeats(const std::vector<TeamData>& teamDatas) {
    std::vector<BasePlayer*> seats;
    for (int index = 0; index < GameManager::Instance->GetNumberOfPlayers(); ++index) {
        // Even seats belong to the first record and odd seats to the second; the half of the index
        // is the place within the team. Seat 3 of four is therefore place 1 of record 1.
        const TeamData& team = teamDatas.at(index % 2);
        // A record that puts this seat on another side is passed over. The list then comes out
        // short, which CanGeneratePlayers detects by its length.
        if (team.sideId.at(index / 2) != static_cast<int>(SideOf(index))) continue;
        for (const NetworkPlayerData& entry : NetworkManager::Instance->playersData) {
            if (entry.onlinePlayer && entry.onlinePlayer->GetPlayerID() == team.teamPlayerId.at(index / 2))
                seats.push_back(entry.onlinePlayer);
        }
    }
    return seats;
}

}  // namespace

OnlineGameMode::OnlineGameMode(GameObject& object) : BaseGameMode(object, core::GameMode::ONLINE) {}

// ---- Taking the seats

void OnlineGameMode::StartGame() {
    board::AimAssistManager::Instance->ResetAimAssistCost();
    attemptType = AttemptType::NONE;
    std::vector<BasePlayer*> seats;
    for (const NetworkPlayerData& entry : NetworkManager::Instance->playersData) seats.push_back(entry.onlinePlayer);
    // The colours alternate between rematches: with 0 matches played the first team gets A, with 1
    // it gets B, with 2 it gets A again.
    const bool areColoursSwapped = GameManager::Instance->currentCarromGame->numberOfMatchesPlayed % 2 == 1;
    SeatPlayers(seats, areColoursSwapped ? CoinType::B : CoinType::A);
    for (const auto& team : teams) {
        // Has to follow SeatPlayers: PanelOf compares with `myTeam`, which is set there, and the
        // puck picture may still change there too.
        team->Init(PanelOf(*team));
        team->InitXPLevels();
    }
    BaseGameMode::StartGame();
}

bool OnlineGameMode::CanGeneratePlayers(const std::vector<TeamData>& teamDatas) const {
    return FindSeats(teamDatas).size() == NetworkManager::Instance->playersData.size();
}

void OnlineGameMode::GeneratePlayers(const std::vector<TeamData>& teamDatas) {
    // Only the first record's colour is read, because SeatPlayers gives the second team the
    // opposite one.
    SeatPlayers(FindSeats(teamDatas), teamDatas.front().coinType);
    for (size_t index = 0; index < teams.size(); ++index) teams[index]->Init(PanelOf(*teams[index]), teamDatas[index]);
    // Whatever arrived before the snapshot is told by it.
    for (const BasePlayer* seat : players) online::SeatLink::Of(*seat).Reset();
}

void OnlineGameMode::RejoinGame(const RejoinGameData& rejoinGameData) {
    // StartGame resets the cost without an argument; a rejoin puts back the last stored cost, so
    // that leaving and returning does not start it afresh.
    board::AimAssistManager::Instance->ResetAimAssistCost(core::DataManager::Instance->LastAimAssistCost);
    BaseGameMode::RejoinGame(rejoinGameData);
}

void OnlineGameMode::SeatPlayers(const std::vector<BasePlayer*>& seats, CoinType firstCoinType) {
    // Comes first because each seat's index below is the current size of `players`, which must
    // start at zero.
    ResetData();
    MatchScreen::ActivateLayout();
    AddTeam(firstCoinType);
    AddTeam(core::Utility::GetOppositeCoinType(firstCoinType));
    for (BasePlayer* seat : seats) {
        const int index = static_cast<int>(players.size());
        PlayerTeam& team = *teams[index % 2];
        // The reference points into the team's own list and holds until the next profile is
        // appended there, which is after this pass of the loop.
        const core::PlayerProfile& card = team.playerProfiles.emplace_back(CardOf(*seat));
        team.playerUserNames.push_back(card.playerName);
        // Partners may have chosen different pucks, so with two teams of two the colour decides: A
        // shows picture 1 and B picture 0. One against one uses the player's own choice.
        team.coinIndex = IsTwoVsTwo() ? int{team.coinType == CoinType::A} : card.puckIndex;
        InitPlayer(*seat, index, false);
        players.emplace_back(seat);
        // Must stay in step with `players`, since BasePlayer's rejoining Init looks up the striker
        // here by seat index.
        playerStrikers.push_back(seat->striker);
    }
    myTeam = NetworkManager::Instance->GetLocalPlayer()->team;
    if (!IsTwoVsTwo()) TellPucksApart();
}

void OnlineGameMode::InitPlayer(BasePlayer& seat, int index, bool isRejoin) {
    board::PlayerSide& side = *board::Carrom::Instance->GetPlayerSide(SideOf(index));
    PlayerTeam& team = *teams[index % 2];
    // A computer's seat needs no card here. The reference cast in the other branch throws
    // std::bad_cast for a seat that is neither kind.
    if (auto* computer = dynamic_cast<online::PunAIPlayer*>(&seat)) {
        computer->OnlineInit(side, index, team, index / 2);
    } else {
        dynamic_cast<OnlinePlayer&>(seat).OnlineInit(side, index, team, CardOf(seat), isRejoin);
    }
    // Equipping a striker also writes `totalPlayerTime`, so the fixed time is set after the seat's
    // own setup. Otherwise one partner's striker could decide the time of both.
    if (IsTwoVsTwo()) team.totalPlayerTime = GameManager::Instance->blackAndWhiteCarromGame->twoVTwoTurnTime;
}

void OnlineGameMode::TellPucksApart() {
    PlayerTeam& opponents = *GetOpponentTeam(myTeam);
    if (opponents.coinIndex != myTeam->coinIndex) return;
    // The local team keeps its picture and the opponents give way: if both have 0 the opponents
    // get 1, and if both have 3 they get 0. Each client does this for itself, so two devices can
    // show different pucks for the same team. The team and its copy of the profile change
    // together.
    opponents.coinIndex = opponents.playerProfiles.front().puckIndex = myTeam->coinIndex == 0 ? 1 : 0;
    opponents.players.front()->ChangePlayerCoinSprites(opponents.coinIndex);
}

screens::PlayerTeamView* OnlineGameMode::PanelOf(const PlayerTeam& team) const {
    // The local team gets panel 0 whichever seat it has, unlike the offline mode, where the panel
    // follows the team's index.
    return MatchScreen::TeamPanel(myTeam == &team ? 0 : 1);
}

void OnlineGameMode::SetCameraInitialRotation() {
    // The local player must be seated already, because the view takes its rotation from that
    // player's side.
    const float rotation = NetworkManager::Instance->GetLocalPlayer()->side->GetRotation();
    if (core::CameraManager::Instance) core::CameraManager::Instance->SetRotation(rotation);
    board::Carrom::Instance->carromShadow->SetRotation(rotation);
}

core::PlayerProfile OnlineGameMode::GetBotProfileToGenerate(bool isGenerateGuest) {
    return ai::OfflineAIGameMode::OnFetchFakeOnlinePlayerData(isGenerateGuest);
}

// ---- Questions

bool OnlineGameMode::IsMyTurn() const {
    const BasePlayer* mine = NetworkManager::Instance->GetLocalPlayer();
    return mine && mine->isMyTurn;
}

bool OnlineGameMode::IsMyPartnersTurn() const {
    const NetworkPlayerData* partner = NetworkManager::Instance->GetMyTeamPlayerData();
    return IsMatchRunning() && partner && partner->onlinePlayer && partner->onlinePlayer->isMyTurn;
}

void OnlineGameMode::ShowPartnerTurnMessage() const {
    if (IsMyPartnersTurn()) MatchScreen::ShowHint("Your partner's turn");
}

bool OnlineGameMode::IsIncreaseAimAssistTime() const {
    // With two against two the turn time is the fixed one from InitPlayer, so aim help does not
    // lengthen it.
    return IsMatchRunning() && !IsTwoVsTwo();
}

bool OnlineGameMode::IsBoardAtRest() const {
    const auto isRolling = [](const board::Striker* striker) { return striker->myRigidbody->IsMoving(); };
    // Goes through `playerStrikers`, not `players`, so that the striker of somebody who left in
    // the middle of a shot is still waited for.
    return std::ranges::none_of(playerStrikers, isRolling) && board::Carrom::Instance->CheckIfEveryCoinIsStoped() &&
           board::Carrom::Instance->CheckIfEveryHoleIsReady();
}

bool OnlineGameMode::IsSettled() const {
    // The entry of a player who has left is null and counts as not shooting.
    const auto isShooting = [](const BasePlayer* seat) { return seat && online::SeatLink::Of(*seat).IsShotUnderWay(); };
    return !IsBetweenTurns() && IsBoardAtRest() && std::ranges::none_of(players, isShooting);
}

// ---- Players who drop out and come back

void OnlineGameMode::OnPlayerLeft(const BasePlayer& seat) {
    seat.striker->trajectory->Hide();
    // One against one has nobody to play on for the missing person, so the match waits once it
    // comes to a standstill.
    if (!IsTwoVsTwo()) return Restart(absence, ShowWaitWhenStalled());
    // With two against two, only a shot already played on this seat's turn needs finishing here.
    // In the other cases the routine is not started.
    if (!seat.isMyTurn || !carromGame->shotInfo->isTurnPlayed) return;
    currentPlayer = nullptr;
    Restart(absence, FinishAbandonedShot());
}

// Stands in for the player who left: once the strikers, coins and holes are at rest, the variant
// closes the turn that has no seat object to end it.
Routine OnlineGameMode::FinishAbandonedShot() {
    co_await Until([this] { return !IsMatchRunning() || IsBoardAtRest(); });
    MatchScreen::SetWaitingForPlayer(false);
    carromGame->VirtualTurnOver();
}

Routine OnlineGameMode::ShowWaitWhenStalled() {
    // The remaining player may finish a turn in progress. The wait message comes when nobody is on
    // turn, no timer runs (`i` is 1) and the board has settled. The end of the match also releases
    // the routine, which then shows nothing.
    co_await Until([this] { return !IsMatchRunning() || (!currentPlayer && i >= 1 && IsSettled()); });
    if (IsMatchRunning()) MatchScreen::SetWaitingForPlayer(true);
}

void OnlineGameMode::OnRejoinPlayer(OnlinePlayer& player) {
    // An absent entry converts to false, so this finds the first empty place. If every seat is
    // taken, the call changes nothing.
    const auto place = std::ranges::find_if(players, std::logical_not());
    if (place == players.end()) return;
    // Must happen before the seat is filled again, or a routine still waiting could show the wait
    // message or end the turn after the player is back.
    absence.Stop();
    const int index = static_cast<int>(place - players.begin());
    *place = player;
    // `true` marks a rejoin: the seat takes over the striker already on the board for this index.
    InitPlayer(player, index, true);
    if (index == currentPlayerIndex) GiveTurnBack(player);
}

void OnlineGameMode::GiveTurnBack(OnlinePlayer& player) {
    MatchScreen::SetWaitingForPlayer(false);
    currentPlayer = player;
    player.team->isMyTeamTurn = false;
    // The seat object is new and knows nothing of the queen, so the duty to cover her is copied
    // from the team.
    player.isCoveringQueen = player.team->isTeamCoveringQueen;
    board::ShotInfo& shot = *carromGame->shotInfo;
    // One against one stands still when the turn passes to an empty seat, so that turn has yet to begin.
    if (shot.isTurnChanged || !shot.playerTeam) return player.TurnStart(!shot.playerTeam);
    // The turn was already under way, so the shot still refers to the former seat object. It is
    // redirected before the resume, which can end the turn at once if the shot had been played.
    shot.player = player;
    player.OnTurnResume(GetRemainingTime());
}

// ---- The end

void OnlineGameMode::EndGame(PlayerTeam* winner) {
    // Tested here as well as in the base, so that a second call neither raises the event nor books
    // a win again.
    if (!IsMatchRunning()) return;
    onOnlineGameOver.Raise();
    MatchScreen::SetWaitingForPlayer(false);
    // First, so that a run that ends here cannot both book the result it noted and come back for another.
    online::PunNetwork::ClearRejoinRecord();
    BaseGameMode::EndGame(winner);
    // Asked after the base call, which is the one that receives the winner.
    if (IsMeWin()) core::RoomManager::Instance->OnOnlineGameWin();
}

void OnlineGameMode::PlayAgain() {
    // Having exactly the entry price is enough: 500 coins pay for an entry of 500. With less, no
    // rematch is requested and the message leads to the way home.
    if (core::DataManager::Instance->zaridePlayerData.coins <
        GameManager::Instance->currentSelectedRoom->GetEntryCoins())
        return core::ShowMessage("Not Enough Coins", "You don't have enough coins",
                                 Bind(this, &OnlineGameMode::HomeFromGameOverView));
    BaseGameMode::PlayAgain();
    NetworkManager::Instance->network->OnPlayAgain();
}

void OnlineGameMode::HomeFromGamePauseView() {
    BaseGameMode::HomeFromGamePauseView();
    NetworkManager::Instance->punNetwork->OnBackToHome();
}

void OnlineGameMode::HomeFromGameOverView() {
    BaseGameMode::HomeFromGameOverView();
    NetworkManager::Instance->punNetwork->OnBackToHome();
}

// ---- The device

void OnlineGameMode::OnAppPause(bool state) {
    // The role is handed over only when the app goes to the background; coming back does not
    // reclaim it here.
    if (state) SwitchMasterClient();
    BaseGameMode::OnAppPause(state);
}

void OnlineGameMode::OnAppQuit() {
    SwitchMasterClient();
}

void OnlineGameMode::SwitchMasterClient() const {
    // The master plays the computer's seats, which must go on without this device.
    if (!IsMatchRunning() || !IsTwoVsTwo() || !online::Rooms().IsMaster()) return;
    Realtime& rooms = online::Rooms();
    // Zero means that there is no other player to hand over to, and this device then stays master.
    if (const int next = rooms.Room().NextAfter(rooms.Room().localNumber)) rooms.HandMasterTo(next);
}

void OnlineGameMode::OnConnectionInterruption_Gameplay() {
    GameManager::Instance->Reset();
    // The variant's routines are stopped before the disconnect is announced and the menu scene
    // loads, so they do not run on into the change. There may be no variant yet.
    if (carromGame) carromGame->StopAllCoroutines();
    core::EventManager::RaiseOnDisconnectFromServer();
    GameManager::Instance->LoadUIScene();
}

void OnlineGameMode::OnConnectionInterruption_UI() {
    core::EventManager::RaiseOnDisconnectFromServer();
}

}  // namespace game::rules

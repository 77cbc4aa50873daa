/*
 * Leads a search for random opponents to a match. ShowView asks the network for a room, or skips
 * that when the rank table forces a bot. A failed or skipped join leads, after a short wait, to
 * StartFakeAIGame; a found match arrives at OnMatchFound. Both routes count the stakes, fill the
 * seats and reveal them, but only the invented one starts its match from here.
 */
#include "game/screens/matchmaking/OpponentSearchView.h"

#include "game/ai/matches/OfflineAIGameMode.h"
#include "game/ai/matches/RankCalculator.h"
#include "game/core/configuration/RoomModel.h"
#include "game/core/data/DataManager.h"
#include "game/core/match/GameManager.h"
#include "game/core/views/UIManager.h"
#include "game/online/room/NetworkManager.h"
#include "game/online/room/PunNetwork.h"
#include "game/rules/modes/OnlineGameMode.h"
#include "game/screens/rooms/RoomSelection.h"

namespace game::screens {
namespace {

using core::DataManager;
using core::GameManager;
using online::NetworkManager;

constexpr int kGamesPerForcedEntry = 5;
constexpr int kShortestFallbackWait = 3;
constexpr int kLongestFallbackWait = 4;
constexpr float kFoundSeconds = 4;
constexpr int kSeedCount = 1000;

// Each entry covers five games: games 0 to 4 read entry 0, and a total of 12 reads entry 2. Totals
// beyond the table force nothing.
bool CanForcePlayWithBot() {
    const std::vector<bool>& forced = ai::RankCalculator::Instance->rankData.botForcePlay;
    const auto entry = static_cast<size_t>(DataManager::Instance->zaridePlayerData.totalGames / kGamesPerForcedEntry);
    return entry < forced.size() && forced[entry];
}

}  // namespace

void OpponentSearchView::ShowView() {
    Open();
    GameManager::Instance->onlineGameMode->attemptType = rules::AttemptType::NEW;
    // Reporting a failed join takes the same delayed route to invented opponents, without using
    // the network.
    if (CanForcePlayWithBot()) return OnEnterToLobby(false);
    NetworkManager& manager = *NetworkManager::Instance;
    manager.SetNetwork(manager.punNetwork);
    manager.network->CreateOrJoinGame(Bind(this, &OpponentSearchView::OnEnterToLobby));
}

void OpponentSearchView::OnEnterToLobby(bool isSuccess) {
    // A successful join needs nothing more here, since OnMatchFound carries on from it.
    if (isSuccess || !gameObject.IsActive()) return;
    // The upper bound is exclusive, hence the added 1: the wait is 3 or 4 seconds.
    Invoke(float(Random::Range(kShortestFallbackWait, kLongestFallbackWait + 1)), [this] { StartFakeAIGame(); });
}

void OpponentSearchView::OnMatchFound() {
    PlayStakes();
    // The match seeds the generator with this again, and so invents the same records as are shown here.
    const int seed = Random::Range(0, kSeedCount);
    DataManager::Instance->RandomSeed = seed;
    Random::Seed(seed);
    // This has to follow the seeding, because it is here that the opponents' records are invented.
    SeatRealPlayers();
    ShowOpponents();
    online::PunNetwork::SaveRejoinRecord();
}

void OpponentSearchView::SeatOpponent(int seat, online::NetworkPlayerData* opponent) {
    if (!opponent || !opponent->playerProfile) return;
    // The invented profile is written into the network's own record, so later readers of that
    // record get it too.
    opponent->playerProfile = ai::OfflineAIGameMode::OnFetchFakeOnlinePlayerData(*opponent->playerProfile);
    playerMatchMakingInfos.at(seat).SetPlayer(*opponent->playerProfile);
}

void OpponentSearchView::StartFakeAIGame() {
    GameManager::Instance->offlineAIGameMode->SetForFakeOnlineMode();
    // The delayed call may come after the player has left the screen.
    if (gameObject.IsActiveInHierarchy() && CanStartFakeGame()) Restart(botStart, MeetInventedOpponents());
}

Routine OpponentSearchView::MeetInventedOpponents() {
    GameManager& game = *GameManager::Instance;
    ai::OfflineAIGameMode& mode = *game.offlineAIGameMode;
    PlayStakes();
    game.currentGameMode = mode;
    DataManager::Instance->OnlineMatchRoomId = game.currentSelectedRoom->roomId;
    // The profiles must exist before the loop below, whose at() throws if there are too few.
    mode.OnFetchFakeOnlinePlayerData(GetNumberOfBotsToGenerate());
    for (int bot = 0; bot < GetNumberOfBotsToGenerate(); ++bot) {
        // With four seats, three bots take seats 1 to 3, so the second bot is the teammate.
        playerMatchMakingInfos[kFirstOpponentSeat + bot].SetPlayer(mode.onlineBotPlayerProfiles.at(bot));
    }
    ShowOpponents();
    co_await Seconds(kFoundSeconds);
    // Asked again because the answer can change during the wait, as when the connection drops.
    if (CanStartFakeGame()) game.StartArrangedAIGame();
}

void OpponentSearchView::OnBack() {
    GameManager::Instance->gameState = core::GameState::NONE;
    // A forced bot search sets no network, so there may be none to tell.
    if (online::BaseNetwork* network = NetworkManager::Instance->network) network->OnBackWhileFinding();
    core::UIManager::Instance->panelRoomSelectionView->ShowView();
    HideView();
}

}  // namespace game::screens

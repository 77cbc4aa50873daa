/*
 * Prepares and disturbs online matches for tests. BecomeRegular logs in and gives the player an
 * ordinary record, Search walks through the menu into a room, and the other functions act on the
 * match that follows: planning a weak shot, sinking pieces or sending a chosen call to the other
 * clients. The count of corrected shots is shared by the whole process and starts again with
 * BecomeRegular.
 */
#include "player/OnlinePlay.h"

#include "base/Strings.h"
#include "engine/services/Realtime.h"
#include "game/ai/matches/RankCalculator.h"
#include "game/board/result/ShotInfo.h"
#include "game/board/striker/PlayerSide.h"
#include "game/board/striker/Striker.h"
#include "game/board/striker/Trajectory.h"
#include "game/core/data/DataManager.h"
#include "game/core/login/UserHandler.h"
#include "game/core/views/UIManager.h"
#include "game/online/room/NetworkManager.h"
#include "game/online/seats/PositionSyncher.h"
#include "game/online/seats/SeatLink.h"
#include "game/rules/seats/BasePlayer.h"
#include "game/screens/menu/MainView.h"
#include "game/screens/rooms/RoomSelection.h"
#include "game/screens/rooms/Scroller.h"
#include "player/MenuPlay.h"
#include "support/MatchTable.h"

namespace support {
namespace {

using namespace game;

constexpr int kRegularsGames = 30;
constexpr int kRegularsCoins = 5000;

int correctedShots = 0;

void CountCorrections() {
    correctedShots = 0;
    core::DataManager* listener = core::DataManager::Instance;
    // Removing the listener first keeps a second call from adding another handler, which would
    // count each correction twice.
    online::PositionSyncher::onCorrected.RemoveAll(listener);
    online::PositionSyncher::onCorrected.Add(listener, [] { ++correctedShots; });
}

void OpenHome(Player& player) {
    player.UntilGone("LoadingPercentage");
    // An offer opens a moment after the menu does.
    player.Wait(1);
    core::UIManager::Instance->ResetAllPanels();
    core::UIManager::Instance->panelMainView->ShowView();
}

}  // namespace

void BecomeRegular(Player& player) {
    core::DataManager& data = *core::DataManager::Instance;
    data.TutorialState = 1;
    // With an id already stored no button is tapped, and the login is only waited for.
    if (data.VavaduZozududID.Get().empty()) player.TapWhenReady("buttonGuest");
    player.WaitUntil([&] { return !data.playerData._id.empty(); }, "the login");
    player.UntilGone("LoadingPercentage");

    core::ZaridePlayerData& record = data.zaridePlayerData;
    // Written only after the login and the loading screen are over. The figures agree with each
    // other: 15 wins in 30 games, and five in the last ten.
    record.coins = kRegularsCoins;
    record.totalGames = kRegularsGames;
    record.totalWin = kRegularsGames / 2;
    record.lastPlayedGames = {0, 1, 0, 1, 0, 1, 0, 1, 0, 1};
    record.gamesPerDay = {0};
    ai::RankCalculator::Instance->CalculateRankData();
    core::UserHandler::Instance->UpdateCoinsAndGemsData(0, 0, true);
    CountCorrections();
    CloseStartOfRunOffer(player);
}

void Spend(const std::string& amounts) {
    const std::vector<std::string> words = base::Split(amounts, ' ');
    // A missing or malformed number throws instead of spending nothing. "100 2" takes 100 coins
    // and 2 gems; the gems may be left out.
    const int coins = base::ParseNumber<int>(words.at(0)).value();
    const int gems = words.size() > 1 ? base::ParseNumber<int>(words[1]).value() : 0;
    core::UserHandler::Instance->UpdateCoinsAndGemsData(-coins, -gems, true);
}

void Search(Player& player, std::string_view modeButton) {
    OpenHome(player);
    player.TapWhenReady(modeButton);
    const screens::Scroller& rooms = *core::UIManager::Instance->panelRoomSelectionView->scroller;
    // Pauses a second before each look at the current room, so that the scroller can settle, and
    // goes back until the first room is reached.
    for (player.Wait(1); rooms.CurrentRoom() > 0; player.Wait(1)) player.TapWhenReady("buttonPreviousRoom");
    player.TapWhenReady("buttonPlayRoom#0");
    player.WaitUntil([] { return Service<Realtime>().IsInRoom(); }, "a room");
}

PlannedShot PlanNudge() {
    const rules::BasePlayer& seat = *MatchTable::Manager().currentGameMode->currentPlayer;
    // Aims against the seat's up direction with a fifth more than the least power: a minimum of
    // 0.1 gives 0.12.
    return {.direction = -seat.side->gameObject.Up(), .power = 1.2f * seat.striker->trajectory->minPowerOffset};
}

void SinkWithNextShot(std::string_view pieces) {
    rules::BaseGameMode& match = *MatchTable::Manager().currentGameMode;
    // Read before the pieces are sunk and handed back below, so the turn goes on with the time it
    // had left.
    const float secondsLeft = match.GetRemainingTime();
    SinkPieces(pieces);
    match.carromGame->shotInfo->isTurnPlayed = false;
    match.ResumeTimer(secondsLeft, match.GetCurrentPlayerTeam());
}

// Sends a call in the name of the seat on turn. "Name" goes without an argument and "Name text"
// with the text. An ending "$id" sends that seat's own network id instead, and "$me" the view id
// of the local player.
void ForgeCall(const std::string& call) {
    NetworkObject& seat = *online::SeatLink::Of(*MatchTable::Manager().currentGameMode->currentPlayer).view;
    const size_t blank = call.find(' ');
    if (blank == call.npos) return seat.Call(call, CallTarget::Others);
    NetworkValue argument = call.substr(blank + 1);
    if (call.ends_with("$id")) argument = seat.Id();
    if (call.ends_with("$me")) argument = online::NetworkManager::Instance->GetLocalPlayerViewId();
    seat.Call(call.substr(0, blank), CallTarget::Others, argument);
}

int CorrectedShots() {
    return correctedShots;
}

}  // namespace support

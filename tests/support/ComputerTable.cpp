/*
 * Runs matches between computer seats frame by frame. The seat type is set before the base class
 * starts the match, after which each seat receives its profile and aim bot. PlayTurn steps the
 * world until the variant has a new shotInfo or the match ends, and reads the chosen shot from the
 * seat's aim action.
 */
#include "support/ComputerTable.h"

#include "game/ai/behaviour/AIBehaviour.h"
#include "game/ai/planner/AimBot.h"
#include "game/ai/seat/AIPlayer.h"
#include "game/ai/seat/AIStrikerAimAction.h"
#include "game/board/Carrom.h"
#include "game/board/Coin.h"
#include "game/board/result/ShotInfo.h"

namespace support {
namespace {

using namespace game;

// Counted in simulated time, as the sum of frameSeconds, so a slow machine does not trip it.
constexpr double kLongestTurnSeconds = 120;

MatchSetup WithComputerSeats(MatchSetup setup) {
    setup.seatType = core::PlayerType::AI;
    return setup;
}

}  // namespace

ComputerTable::ComputerTable(MatchSetup setup, const ai::BaseBehaviourProfile& white,
                             const ai::BaseBehaviourProfile& black)
    : MatchTable(WithComputerSeats(setup)) {
    // Even seats belong to the white team, so with four players seats 0 and 2 share the white
    // profile.
    for (int index = 0; index < std::ssize(controller->players); ++index) {
        Seat(index).aiBehaviour->SetAIBehaviour(index % 2 == 0 ? white : black);
        Seat(index).SetAIMBot();
    }
}

ai::AIPlayer& ComputerTable::Seat(int index) const {
    return dynamic_cast<ai::AIPlayer&>(*controller->players.at(index));
}

std::vector<board::Coin*> ComputerTable::KeepOnly(const std::vector<Vec2>& places) {
    std::vector<board::Coin*> kept;
    // Loops over a copy, because RemoveCoin changes the board's own list. With more places than
    // white coins, the result is shorter than places.
    for (board::Coin* coin : std::vector(board::Carrom::Instance->coins)) {
        if (coin->type == core::CoinType::A && kept.size() < places.size()) {
            coin->Activate(places[kept.size()]);
            kept.push_back(coin);
        } else {
            board::Carrom::Instance->RemoveCoin(*coin);
            coin->Deactivate();
        }
    }
    return kept;
}

ComputerTable::Turn ComputerTable::PlayTurn() {
    ai::AIPlayer& seat = Seat(controller->currentPlayerIndex);
    // Held as a shared pointer, so the finished shot can still be read once the variant has moved
    // on to the next one.
    const std::shared_ptr<board::ShotInfo> shot = Variant().shotInfo;
    Turn turn;
    size_t reported = 0;
    for (double elapsed = 0; Variant().shotInfo == shot && controller->IsMatchRunning(); elapsed += frameSeconds) {
        if (elapsed > kLongestTurnSeconds) throw std::runtime_error("the turn does not end");
        if (!shot->isTurnPlayed) turn.seconds = elapsed;
        const bool isSearching = seat.aimBot->IsSearching();
        const auto start = std::chrono::steady_clock::now();
        Step();
        if (isSearching && onSearchFrame) onSearchFrame(std::chrono::steady_clock::now() - start);
        // The pockets tell only the controller of a real match, and here both sides must have their streaks.
        while (reported < shot->pocketedCoins.size())
            seat.aiBehaviour->OnCoinPocket(shot->pocketedCoins[reported++]->type);
    }
    const ai::AIShot& chosen = seat.AimAction().aiShot;
    turn.isPlayed = shot->isTurnPlayed;
    turn.type = chosen.type;
    turn.isTargetPotted = std::ranges::count(shot->pocketedCoins, chosen.coin.Get(), &Ref<board::Coin>::Get) > 0;
    return turn;
}

}  // namespace support

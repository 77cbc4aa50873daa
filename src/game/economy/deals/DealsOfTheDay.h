#pragma once

#include "game/Game.h"
#include "game/economy/deals/Deal.h"

namespace game::economy {

/// The deals on show, and their stored text: "3@2*50$7@0*0=12@0=26-12-2026 09:00:00" holds two striker deals as
/// id@bought*limit, a puck deal, and the time of the draw.
struct DealsOfTheDay {
    static constexpr size_t kDailyDealsToGenerate = 3;

    /// Fewer than three when the player has little left to collect.
    static DealsOfTheDay Draw(DateTime now);
    /// Nothing when the text is unreadable.
    static std::optional<DealsOfTheDay> Parse(std::string_view text);
    std::string GenerateString() const;

    /// Puts another item in the place of each that can no longer be rewarded, or drops it when there is none.
    void ReplaceStaleDeals();
    /// Takes the deal off and gives its successor, if there is one.
    std::optional<Deal> ReplaceSoldDeal(const Deal& sold);

    /// Null when no deal is for that striker.
    Deal* FindStriker(int strikerId);
    /// The cheapest first.
    std::vector<Deal> Arranged() const;

    /// In the order of their drawing.
    std::vector<Deal> deals;
    DateTime lastDealTime;
};

}  // namespace game::economy

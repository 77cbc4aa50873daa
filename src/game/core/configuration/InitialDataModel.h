#pragma once

#include <optional>
#include <string>
#include <vector>

#include <boost/describe/class.hpp>

namespace game::core {

/// What a new player starts with, and a few switches. The misspelt keys are those of the stored documents.
struct InitialDataModel {
    int initialAimAssists = 5;
    int inititalCoins = 1500;
    int initialGems = 20;
    /// Whether tiers with the same coin count meet in matchmaking.
    bool isCrossMM = false;
    std::string initilInventoryData = "0$8$1@0$8&1$8@@1&";
    /// Whether the connection probe asks the server even when the device says that it has no network.
    bool canCallAPI = false;
    /// The game counts at which these offers are queued.
    std::optional<std::vector<int>> starterPacks;
    std::optional<std::vector<int>> limitedTimePacks;
};
BOOST_DESCRIBE_STRUCT(InitialDataModel, (),
                      (initialAimAssists, inititalCoins, initialGems, isCrossMM, initilInventoryData, canCallAPI,
                       starterPacks, limitedTimePacks))

}  // namespace game::core

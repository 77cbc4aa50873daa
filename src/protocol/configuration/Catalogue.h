#pragma once

#include "protocol/configuration/Field.h"

// For the rules of the catalogue, and of every record that refers to it.

namespace protocol {

inline constexpr int kRarityCount = 3;
inline constexpr int kKeyTypeCount = 4;
inline constexpr int kMaxCardCount = 10'000;

/// Checks what strikers and puck sets have in common, their ids being dense from 0, and gives the entries.
std::vector<Field> CheckItems(const Field& list);

// Ids run from 0 to one less than these.
int StrikerCount(const Field& document);
int PuckCount(const Field& document);
int RoomCount(const Field& document);

// The reward types of the key tables.
inline constexpr int kStrikerCardsReward = 2;
inline constexpr int kPuckCardsReward = 3;

/// The key chest that can give cards of the item, if one can. Whoever holds any card of an item cannot buy it.
std::optional<std::string> FindKeyTableWith(const Field& document, int rewardType, int itemId);

}  // namespace protocol

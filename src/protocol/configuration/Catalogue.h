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

}  // namespace protocol

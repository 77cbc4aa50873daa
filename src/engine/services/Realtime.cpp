/*
 * Searches properties by key and players by number, answering a failed search with a default, -1
 * or 0.
 */
#include "engine/services/Realtime.h"

#include <algorithm>

namespace engine {
namespace {

template <class T>
T ValueOrDefault(const NetworkProperties& properties, const std::string& key) {
    const auto found = properties.find(key);
    // A value of the other type gives null here, so the text "5" read as an int yields 0.
    const T* value = found == properties.end() ? nullptr : std::get_if<T>(&found->second);
    return value ? *value : T();
}

}  // namespace

int NetworkProperties::Int(const std::string& key) const {
    return ValueOrDefault<int>(*this, key);
}

std::string NetworkProperties::Text(const std::string& key) const {
    return ValueOrDefault<std::string>(*this, key);
}

int RoomState::IndexOf(int number) const {
    const auto found = std::ranges::find(players, number, &RoomPlayer::number);
    return found == players.end() ? -1 : static_cast<int>(found - players.begin());
}

int RoomState::NextAfter(int number) const {
    const int index = IndexOf(number);
    if (index < 0 || players.size() < 2) return 0;
    // With players 2, 5 and 7, the one after 7 is at (2 + 1) % 3 = 0, which is 2.
    return players[(static_cast<size_t>(index) + 1) % players.size()].number;
}

}  // namespace engine

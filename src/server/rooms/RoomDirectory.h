#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <unordered_map>
#include <variant>

#include "server/rooms/Room.h"

namespace server {

struct Identity;

/// Owns the rooms of one server and decides who gets into which. Its caller holds one lock for it, and it takes the
/// lock of each room that it reads.
class RoomDirectory {
public:
    /// A room that the user may enter right now, or why there is none.
    using Choice = std::variant<Room*, protocol::rooms::RefusalCode>;

    Choice Choose(const Identity& user, const protocol::rooms::Create& request);
    Choice Choose(const Identity& user, const protocol::rooms::Join& request);
    /// Prefers the room that has waited longest.
    Choice Choose(const Identity& user, const protocol::rooms::JoinRandom& request);

    /// To be called when a room's members or flags have changed. Deletes an empty room.
    void Refresh(Room& room);

    size_t RoomCount() const { return rooms.size(); }

private:
    struct Entry {
        Entry(const protocol::rooms::Create& options, std::uint64_t serial) : room(options), serial(serial) {}

        Room room;
        std::uint64_t serial;
    };
    using LobbyKey = std::pair<std::string, int>;

    std::unordered_map<std::string, Entry> rooms;
    /// The listed rooms by lobby and limit, oldest first, so that a search never walks past running matches.
    std::map<LobbyKey, std::map<std::uint64_t, Room*>> lobbies;
    std::uint64_t lastSerial = 0;
};

}  // namespace server

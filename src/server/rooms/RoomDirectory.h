#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <unordered_map>
#include <variant>
#include <vector>

#include "server/rooms/LobbyFilter.h"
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
    /// A lobby as searches read it, oldest first. Rooms that show the same to filters share a look, so that a search
    /// asks its filter at most once for each look.
    struct Sightings {
        struct Sighting {
            std::uint64_t serial;
            std::uint32_t look;
        };

        std::vector<Sighting> rooms;
        std::vector<LobbyColumns> looks;
    };

    /// Prefers the room that has waited longest. It reads the lobby as it was when the search began, from a copy of
    /// what filters can see of each room, and lets `directoryGuard` go meanwhile; it holds it again to make sure of a
    /// room, and on return. So what other rooms' members do never waits for the search. It is SightingsOf, Judge and
    /// Pick in turn, which a caller may also run apart, Judge on another thread.
    Choice Choose(const Identity& user, const protocol::rooms::JoinRandom& request,
                  std::unique_lock<std::mutex>& directoryGuard);
    /// The lobby of a random join as it stands now, or null where it lists no room.
    std::shared_ptr<const Sightings> SightingsOf(const protocol::rooms::JoinRandom& request);
    /// For each look, whether the filter accepts it. It reads nothing but its arguments, so it needs no lock.
    static std::vector<bool> Judge(const Sightings& seen, const LobbyFilter& filter);
    /// The oldest room of `seen` whose look passed that the user may enter now, made sure of under `directoryGuard`,
    /// which it lets go between rooms and holds on return.
    Choice Pick(const Identity& user, const protocol::rooms::JoinRandom& request, const LobbyFilter& filter,
                const Sightings& seen, const std::vector<bool>& verdicts, std::unique_lock<std::mutex>& directoryGuard);
    /// The same choice made by reading every room of the lobby under the lock, which the search must always agree
    /// with where nothing changes meanwhile.
    Choice ChooseByWalk(const Identity& user, const protocol::rooms::JoinRandom& request);

    /// To be called when a room's members, flags or properties have changed. Deletes an empty room.
    void Refresh(Room& room);

    size_t RoomCount() const { return rooms.size(); }

private:
    struct Entry {
        Entry(const protocol::rooms::Create& options, std::uint64_t serial) : room(options), serial(serial) {}

        Room room;
        std::uint64_t serial;
    };
    struct Listing {
        Room* room;
        LobbyColumns columns;
    };
    struct Lobby {
        /// Oldest first.
        std::map<std::uint64_t, Listing> listings;
        /// Made again by the first search after a change.
        std::shared_ptr<const Sightings> sightings;
    };
    using LobbyKey = std::pair<std::string, int>;

    static std::shared_ptr<const Sightings> Sight(const Lobby& lobby);
    /// Whether the user may enter the listed room of this serial, with its properties as they are now.
    Room* Confirm(const Identity& user, const LobbyFilter& filter, const LobbyKey& key, std::uint64_t serial);

    std::unordered_map<std::string, Entry> rooms;
    /// The listed rooms by lobby and limit, so that a search never reads running matches.
    std::map<LobbyKey, Lobby> lobbies;
    std::uint64_t lastSerial = 0;
};

}  // namespace server

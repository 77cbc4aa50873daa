/*
 * Creates named rooms, admits users to them by name or by search, and keeps per-lobby listings in
 * step with them. A search works on a shared snapshot of one lobby: the filter is judged against
 * the snapshot's distinct looks without the lock, then candidates are checked again one by one
 * against the live rooms. Refresh is what fills and empties the listings, so a room just created
 * can't be found by a search until Refresh has run with a member inside. Serials tie these steps
 * together: they order rooms by age and name a room without holding a pointer to it.
 */
#include "server/rooms/RoomDirectory.h"

#include <unordered_map>

#include "protocol/SocialIds.h"
#include "server/Crypto.h"
#include "server/rooms/LobbyFilter.h"
#include "server/sockets/Identity.h"

namespace server {

using namespace protocol::rooms;

namespace {

// Applies to room and lobby names alike, counted in bytes: 64 pass, 65 are refused.
constexpr size_t kMaxNameLength = 64;
constexpr size_t kGeneratedNameBytes = 12;

/// Unguessable, since a name is all that a join needs; and never in the form of a friend room's name.
std::string GenerateName() {
    return "room-" + RandomHex(kGeneratedNameBytes);
}

// A name that isn't a friend room's is open to everyone. Otherwise the user must be one of the two
// it names and have the other in their own friendIds; the other's list is not consulted.
bool MayUseName(const Identity& user, std::string_view roomName) {
    const auto friends = protocol::FriendsOfRoom(roomName);
    if (!friends) return true;
    const auto [first, second] = *friends;
    if (user.socialId != first && user.socialId != second) return false;
    return user.friendIds.contains(std::string(user.socialId == first ? second : first));
}

}  // namespace

RoomDirectory::Choice RoomDirectory::Choose(const Identity& user, const Create& request) {
    const bool isSound = request.name.size() <= kMaxNameLength && request.lobby.size() <= kMaxNameLength &&
                         request.limit >= 0 && Room::IsWithinBounds(request.properties);
    if (!isSound || !MayUseName(user, request.name)) return RefusalCode::NotAllowed;

    Create options = request;
    if (options.name.empty()) options.name = GenerateName();
    // On a taken name try_emplace builds no room and leaves the existing one alone, and the serial
    // is not used up. With lastSerial at 7, a new room gets 8, while a duplicate leaves it at 7.
    const auto [entry, isNew] = rooms.try_emplace(options.name, options, lastSerial + 1);
    if (!isNew) return RefusalCode::NameTaken;
    ++lastSerial;
    // The pointer survives later insertions, as unordered_map does not move its elements when it
    // rehashes.
    return &entry->second.room;
}

RoomDirectory::Choice RoomDirectory::Choose(const Identity& user, const Join& request) {
    const auto found = rooms.find(request.name);
    // A stranger is not even told whether two friends are playing.
    if (found == rooms.end() || !MayUseName(user, request.name)) return RefusalCode::Missing;
    Room& room = found->second.room;
    // Released on return, so the answer can go stale before the caller admits the user.
    const std::scoped_lock guard(room.Lock());
    if (const auto refusal = room.RefusalFor(user.playerId)) return *refusal;
    return &room;
}

RoomDirectory::Choice RoomDirectory::Choose(const Identity& user, const JoinRandom& request,
                                            std::unique_lock<std::mutex>& directoryGuard) {
    const auto filter = LobbyFilter::Parse(request.filter);
    if (!filter) return RefusalCode::NotAllowed;
    // Holding a share keeps the snapshot alive while the lock is gone, even if Refresh drops the
    // lobby's own.
    const std::shared_ptr<const Sightings> seen = SightingsOf(request);
    if (!seen) return RefusalCode::NoMatch;
    directoryGuard.unlock();
    const std::vector<bool> verdicts = Judge(*seen, *filter);
    directoryGuard.lock();
    return Pick(user, request, *filter, *seen, verdicts, directoryGuard);
}

std::shared_ptr<const RoomDirectory::Sightings> RoomDirectory::SightingsOf(const JoinRandom& request) {
    const auto lobby = lobbies.find({request.lobby, request.limit});
    if (lobby == lobbies.end()) return nullptr;
    auto& sightings = lobby->second.sightings;
    if (!sightings) sightings = Sight(lobby->second);
    return sightings;
}

std::vector<bool> RoomDirectory::Judge(const Sightings& seen, const LobbyFilter& filter) {
    // Looks that differ only where the filter does not read are alike to it.
    const std::uint8_t read = filter.ColumnsRead();
    std::unordered_map<LobbyColumns, bool, LobbyColumnsHash> answers;
    std::vector<bool> verdicts;
    verdicts.reserve(seen.looks.size());
    for (const LobbyColumns& look : seen.looks) {
        LobbyColumns shown;
        // Columns that the filter doesn't read stay at their defaults, so that they can't split
        // equal keys. With present 0b101 and read 0b001, shown.present is 0b001 and just values[0]
        // is copied.
        shown.present = look.present & read;
        for (size_t index = 0; index < shown.values.size(); ++index) {
            if ((shown.present >> index & 1U) != 0) shown.values[index] = look.values[index];
        }
        // The false is a placeholder, replaced at once for a new key; a repeated key reuses its
        // earlier answer.
        const auto [answer, isNew] = answers.try_emplace(shown, false);
        if (isNew) answer->second = filter.Accepts(shown);
        verdicts.push_back(answer->second);
    }
    return verdicts;
}

RoomDirectory::Choice RoomDirectory::Pick(const Identity& user, const JoinRandom& request, const LobbyFilter& filter,
                                          const Sightings& seen, const std::vector<bool>& verdicts,
                                          std::unique_lock<std::mutex>& directoryGuard) {
    const LobbyKey key(request.lobby, request.limit);
    for (size_t index = 0; index < seen.rooms.size(); ++index) {
        const auto [serial, look] = seen.rooms[index];
        if (!verdicts[look]) continue;
        // The guard may arrive held or free, and locking a unique_lock that already owns its mutex
        // throws.
        if (!directoryGuard.owns_lock()) directoryGuard.lock();
        // Returns with the directory still locked, so that no Refresh can delete the room before
        // the caller uses it.
        if (Room* room = Confirm(user, filter, key, serial)) return room;
        directoryGuard.unlock();
    }
    if (!directoryGuard.owns_lock()) directoryGuard.lock();
    return RefusalCode::NoMatch;
}

std::shared_ptr<const RoomDirectory::Sightings> RoomDirectory::Sight(const Lobby& lobby) {
    auto sightings = std::make_shared<Sightings>();
    sightings->rooms.reserve(lobby.listings.size());
    std::unordered_map<LobbyColumns, std::uint32_t, LobbyColumnsHash> looks;
    for (const auto& [serial, listing] : lobby.listings) {
        // The size is read before the push, so it is the index the new look will have. Rooms with
        // columns A, B, A give looks {A, B} and look numbers 0, 1, 0.
        const auto [look, isNew] = looks.try_emplace(listing.columns, sightings->looks.size());
        if (isNew) sightings->looks.push_back(listing.columns);
        sightings->rooms.push_back({serial, look->second});
    }
    return sightings;
}

RoomDirectory::Choice RoomDirectory::ChooseByWalk(const Identity& user, const JoinRandom& request) {
    const auto filter = LobbyFilter::Parse(request.filter);
    if (!filter) return RefusalCode::NotAllowed;
    const auto lobby = lobbies.find({request.lobby, request.limit});
    if (lobby == lobbies.end()) return RefusalCode::NoMatch;
    for (const auto& [serial, listing] : lobby->second.listings) {
        const std::scoped_lock guard(listing.room->Lock());
        if (filter->Accepts(listing.room->RoomProperties()) && MayUseName(user, listing.room->Name()) &&
            !listing.room->RefusalFor(user.playerId)) {
            return listing.room;
        }
    }
    return RefusalCode::NoMatch;
}

// Looks the room up by serial because it may have been unlisted or deleted since the snapshot;
// serials are not reused, so a stale one finds nothing. Needs the directory's lock.
Room* RoomDirectory::Confirm(const Identity& user, const LobbyFilter& filter, const LobbyKey& key,
                             std::uint64_t serial) {
    const auto lobby = lobbies.find(key);
    if (lobby == lobbies.end()) return nullptr;
    const auto listing = lobby->second.listings.find(serial);
    if (listing == lobby->second.listings.end()) return nullptr;
    Room* room = listing->second.room;
    const std::scoped_lock guard(room->Lock());
    const bool mayEnter =
        filter.Accepts(room->RoomProperties()) && MayUseName(user, room->Name()) && !room->RefusalFor(user.playerId);
    return mayEnter ? room : nullptr;
}

// The caller must hold the directory's lock but not the room's, which is taken here and isn't
// recursive. The room must still be in the directory, and the reference is dead afterwards if it
// was empty.
void RoomDirectory::Refresh(Room& room) {
    const auto entry = rooms.find(room.Name());
    const LobbyKey key(room.Lobby(), room.Limit());
    std::unique_lock guard(room.Lock());
    const bool isListed = room.IsListed() && !room.IsEmpty();
    const bool isEmpty = room.IsEmpty();
    const LobbyColumns columns = LobbyColumns::Of(room.RoomProperties());
    // Let go before the erase below, which may destroy the room and this mutex with it.
    guard.unlock();
    if (isListed) {
        Lobby& lobby = lobbies[key];
        const auto [listing, isNew] = lobby.listings.try_emplace(entry->second.serial, Listing{&room, columns});
        // A change that leaves the columns as they were, such as a join with places left, keeps
        // the snapshot usable.
        if (isNew || listing->second.columns != columns) {
            listing->second.columns = columns;
            lobby.sightings.reset();
        }
    } else if (const auto lobby = lobbies.find(key); lobby != lobbies.end()) {
        // An empty room counts as unlisted, so its listing goes here, before the room that it
        // points to is deleted.
        if (lobby->second.listings.erase(entry->second.serial) != 0) lobby->second.sightings.reset();
        if (lobby->second.listings.empty()) lobbies.erase(lobby);
    }
    if (isEmpty) rooms.erase(entry);
}

}  // namespace server

#include "server/rooms/RoomDirectory.h"

#include "protocol/SocialIds.h"
#include "server/Crypto.h"
#include "server/rooms/LobbyFilter.h"
#include "server/sockets/Identity.h"

namespace server {

using namespace protocol::rooms;

namespace {

constexpr size_t kMaxNameLength = 64;
constexpr size_t kGeneratedNameBytes = 12;

/// Unguessable, since a name is all that a join needs; and never in the form of a friend room's name.
std::string GenerateName() {
    return "room-" + RandomHex(kGeneratedNameBytes);
}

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
    const auto [entry, isNew] = rooms.try_emplace(options.name, options, lastSerial + 1);
    if (!isNew) return RefusalCode::NameTaken;
    ++lastSerial;
    return &entry->second.room;
}

RoomDirectory::Choice RoomDirectory::Choose(const Identity& user, const Join& request) {
    const auto found = rooms.find(request.name);
    // A stranger is not even told whether two friends are playing.
    if (found == rooms.end() || !MayUseName(user, request.name)) return RefusalCode::Missing;
    Room& room = found->second.room;
    const std::scoped_lock guard(room.Lock());
    if (const auto refusal = room.RefusalFor(user.playerId)) return *refusal;
    return &room;
}

RoomDirectory::Choice RoomDirectory::Choose(const Identity& user, const JoinRandom& request) {
    const auto filter = LobbyFilter::Parse(request.filter);
    if (!filter) return RefusalCode::NotAllowed;
    const auto lobby = lobbies.find({request.lobby, request.limit});
    if (lobby == lobbies.end()) return RefusalCode::NoMatch;
    for (const auto& [serial, room] : lobby->second) {
        const std::scoped_lock guard(room->Lock());
        if (filter->Accepts(room->RoomProperties()) && MayUseName(user, room->Name()) &&
            !room->RefusalFor(user.playerId)) {
            return room;
        }
    }
    return RefusalCode::NoMatch;
}

void RoomDirectory::Refresh(Room& room) {
    const auto entry = rooms.find(room.Name());
    const LobbyKey key(room.Lobby(), room.Limit());
    std::unique_lock guard(room.Lock());
    const bool isListed = room.IsListed() && !room.IsEmpty();
    const bool isEmpty = room.IsEmpty();
    guard.unlock();
    if (isListed) {
        lobbies[key].emplace(entry->second.serial, &room);
    } else if (const auto lobby = lobbies.find(key); lobby != lobbies.end()) {
        lobby->second.erase(entry->second.serial);
        if (lobby->second.empty()) lobbies.erase(lobby);
    }
    if (isEmpty) rooms.erase(entry);
}

}  // namespace server

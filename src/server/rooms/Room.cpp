#include "server/rooms/Room.h"

#include <algorithm>

namespace server {

using namespace protocol::rooms;

namespace {

constexpr size_t kMaxProperties = 32;
constexpr size_t kMaxPropertyBytes = 32 * 1024;
constexpr size_t kMaxTemplateName = 64;

/// All or nothing.
bool TryMerge(Properties& properties, const Properties& changes) {
    Properties merged = properties;
    Merge(merged, changes);
    if (!Room::IsWithinBounds(merged)) return false;
    properties = std::move(merged);
    return true;
}

}  // namespace

bool Room::IsWithinBounds(const Properties& properties) {
    size_t bytes = 0;
    for (const auto& [key, value] : properties) {
        const auto* text = std::get_if<std::string>(&value);
        bytes += key.size() + (text ? text->size() : sizeof(int));
    }
    return properties.size() <= kMaxProperties && bytes <= kMaxPropertyBytes;
}

Room::Room(Create options) : options(std::move(options)) {}

std::optional<RefusalCode> Room::RefusalFor(const std::string& userId) const {
    const bool isNewcomerAfterStart = startingUsers && !startingUsers->contains(userId);
    if (!options.isOpen || isNewcomerAfterStart || lastNumber == kMaxMemberNumber) return RefusalCode::Closed;
    if (std::ranges::any_of(seats, [&](const auto& seat) { return seat.second.userId == userId; })) {
        return RefusalCode::StillMember;
    }
    if (IsFull()) return RefusalCode::Full;
    return std::nullopt;
}

int Room::Admit(const std::string& userId, std::string nickname, Peer& peer) {
    const int number = ++lastNumber;
    if (seats.empty()) master = number;
    const Member member{.number = number, .nickname = std::move(nickname)};
    Broadcast(MemberEntered{member});
    seats.emplace(number, Seat{member, userId, &peer});
    ShutToNewcomersOnceStarted();
    peer.Send(EncodeForClient(StateFor(number)));
    return number;
}

void Room::Remove(int number) {
    seats.erase(number);
    std::erase_if(objects, [&](const Object& object) { return object.owner == number; });
    if (seats.empty()) return;
    if (master == number) master = seats.begin()->first;
    Broadcast(MemberLeft{number, master});
}

bool Room::Apply(int sender, MemberUpdate update) {
    if (!TryMerge(seats.at(sender).member.properties, update.properties)) return false;
    update.number = sender;
    Broadcast(std::move(update));
    return true;
}

bool Room::Apply(int sender, RoomUpdate update) {
    if (sender != master && update.properties.contains(kRoomActionKey)) return true;
    if (!TryMerge(options.properties, update.properties)) return false;
    ShutToNewcomersOnceStarted();
    Broadcast(std::move(update));
    return true;
}

bool Room::Apply(int /*sender*/, Flags flags) {
    options.isOpen = flags.isOpen.value_or(options.isOpen);
    options.isVisible = flags.isVisible.value_or(options.isVisible);
    Broadcast(flags);
    return true;
}

bool Room::Apply(int sender, Master request) {
    if (sender != master) return true;
    // The chosen member may have just left. The sender has stepped down meanwhile and must hear that it stays master.
    if (seats.contains(request.number)) master = request.number;
    Broadcast(Master{master});
    return true;
}

bool Room::Apply(int sender, Instantiate request) {
    const Object& object = request.object;
    if (object.owner == kOwnedByRoom && sender != master) return true;

    const bool isSendersId = object.id / kIdsPerMember == sender && object.id % kIdsPerMember != 0;
    const bool isNew = std::ranges::count(objects, object.id, &Object::id) == 0;
    const bool isRightOwner = object.owner == sender || object.owner == kOwnedByRoom;
    const bool hasSpace =
        std::ranges::count(objects, object.owner, &Object::owner) < std::ptrdiff_t{kMaxObjectsPerOwner};
    if (!isSendersId || !isNew || !isRightOwner || !hasSpace || object.templateName.size() > kMaxTemplateName)
        return false;

    objects.push_back(object);
    Broadcast(std::move(request), sender);
    return true;
}

bool Room::Apply(int sender, ClearObjects request) {
    if (sender != master) return true;
    objects.clear();
    Broadcast(request, sender);
    return true;
}

bool Room::Apply(int sender, Call call) {
    call.sender = sender;
    Broadcast(std::move(call), sender);
    return true;
}

Peer* Room::AnotherMember(int number) const {
    const auto other = std::ranges::find_if(seats, [&](const auto& seat) { return seat.first != number; });
    return other == seats.end() ? nullptr : other->second.peer;
}

void Room::Relay(int sender, const std::string& call, Peer::Clock::time_point readAt) const {
    for (const auto& [number, seat] : seats) {
        if (number != sender) seat.peer->Relay(call, readAt);
    }
}

bool Room::IsFull() const {
    return options.limit != 0 && std::ssize(seats) >= options.limit;
}

void Room::ShutToNewcomersOnceStarted() {
    if (startingUsers || !options.properties.contains(kRoomActionKey)) return;
    startingUsers.emplace();
    for (const auto& [number, seat] : seats) startingUsers->insert(seat.userId);
}

Joined Room::StateFor(int number) const {
    Joined state{.name = options.name,
                 .isOpen = options.isOpen,
                 .isVisible = options.isVisible,
                 .limit = options.limit,
                 .properties = options.properties,
                 .number = number,
                 .master = master,
                 .objects = objects};
    for (const auto& [each, seat] : seats) state.members.push_back(seat.member);
    return state;
}

void Room::Broadcast(const ServerMessage& message, int except) const {
    const std::string text = EncodeForClient(message);
    for (const auto& [number, seat] : seats) {
        if (number != except) seat.peer->Send(text);
    }
}

}  // namespace server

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
    const std::string entered = EncodeForClient(MemberEntered{member});
    for (const auto& [each, seat] : seats) seat.peer->Send(entered);
    const size_t others = seats.size();
    seats.emplace(number, Seat{member, userId, &peer});
    ShutToNewcomersOnceStarted();
    std::string state = EncodeForClient(StateFor(number));
    // The newcomer pays for its card as the others get it, and for the room as it gets it: a join that cannot pay
    // drops it, and it leaves again as any dropped member does.
    peer.ChargeCopies(entered.size(), others);
    peer.ChargeCopies(state.size(), 1);
    peer.Send(std::move(state));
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
    update.number = sender;
    const std::string text = EncodeForClient(update);
    if (!MayPass(sender, text, true) || !TryMerge(seats.at(sender).member.properties, update.properties)) return false;
    Pass(sender, text, true);
    return true;
}

bool Room::Apply(int sender, RoomUpdate update) {
    if (sender != master && update.properties.contains(kRoomActionKey)) return true;
    const std::string text = EncodeForClient(update);
    if (!MayPass(sender, text, true) || !TryMerge(options.properties, update.properties)) return false;
    ShutToNewcomersOnceStarted();
    Pass(sender, text, true);
    return true;
}

bool Room::Apply(int sender, Flags flags) {
    const std::string text = EncodeForClient(flags);
    if (!MayPass(sender, text, true)) return false;
    options.isOpen = flags.isOpen.value_or(options.isOpen);
    options.isVisible = flags.isVisible.value_or(options.isVisible);
    Pass(sender, text, true);
    return true;
}

bool Room::Apply(int sender, Master request) {
    if (sender != master) return true;
    // The chosen member may have just left. The sender has stepped down meanwhile and must hear that it stays master.
    const int chosen = seats.contains(request.number) ? request.number : master;
    const std::string text = EncodeForClient(Master{chosen});
    if (!MayPass(sender, text, true)) return false;
    master = chosen;
    Pass(sender, text, true);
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

    const std::string text = EncodeForClient(request);
    if (!MayPass(sender, text, false)) return false;
    objects.push_back(object);
    Pass(sender, text, false);
    return true;
}

bool Room::Apply(int sender, ClearObjects request) {
    if (sender != master) return true;
    const std::string text = EncodeForClient(request);
    if (!MayPass(sender, text, false)) return false;
    objects.clear();
    Pass(sender, text, false);
    return true;
}

bool Room::Apply(int sender, Call call) {
    call.sender = sender;
    const std::string text = EncodeForClient(call);
    if (!MayPass(sender, text, false)) return false;
    Pass(sender, text, false);
    return true;
}

Peer* Room::AnotherMember(int number) const {
    const auto other = std::ranges::find_if(seats, [&](const auto& seat) { return seat.first != number; });
    return other == seats.end() ? nullptr : other->second.peer;
}

bool Room::Relay(int sender, const std::string& call, Peer::Clock::time_point readAt) const {
    if (!MayPass(sender, call, false)) return false;
    Pass(sender, call, false, readAt);
    return true;
}

bool Room::IsFull() const {
    const int most = options.limit == 0 || mostMembers == 0 ? std::max(options.limit, mostMembers)
                                                            : std::min(options.limit, mostMembers);
    return most != 0 && std::ssize(seats) >= most;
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

void Room::Broadcast(const ServerMessage& message) const {
    const std::string text = EncodeForClient(message);
    for (const auto& [number, seat] : seats) seat.peer->Send(text);
}

bool Room::MayPass(int sender, const std::string& text, bool isEchoed) const {
    Peer& origin = *seats.at(sender).peer;
    const size_t copies = seats.size() - (isEchoed ? 0 : 1);
    // Every member's queue is checked before any hears it, so that all hear the same; and under the room's lock,
    // through which alone the sender adds to its share of them.
    return std::ranges::all_of(seats,
                               [&](const auto& seat) {
                                   return (seat.first == sender && !isEchoed) ||
                                          seat.second.peer->MayPass(text.size(), origin);
                               }) &&
           origin.ChargeCopies(text.size(), copies);
}

void Room::Pass(int sender, const std::string& text, bool isEchoed,
                std::optional<Peer::Clock::time_point> readAt) const {
    const Peer& origin = *seats.at(sender).peer;
    for (const auto& [number, seat] : seats) {
        if (number != sender || isEchoed) seat.peer->Pass(text, origin, readAt);
    }
}

}  // namespace server

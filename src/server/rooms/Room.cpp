#include "server/rooms/Room.h"

#include <algorithm>
#include <bitset>

namespace server {

using namespace protocol::rooms;

namespace {

constexpr size_t kMaxProperties = 32;
constexpr size_t kMaxPropertyBytes = 32 * 1024;
constexpr size_t kMaxTemplateName = 64;
/// What a member's leaving costs for each other member that hears it: its message is never longer than this one.
size_t LeavingPoints() {
    static const size_t points =
        AddressShares::PointsFor(EncodeForClient(MemberLeft{kMaxMemberNumber, kMaxMemberNumber}).size());
    return points;
}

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
    if (!options.isOpen || isNewcomerAfterStart) return RefusalCode::Closed;
    if (std::ranges::any_of(seats, [&](const auto& seat) { return seat.second.userId == userId; })) {
        return RefusalCode::StillMember;
    }
    if (IsFull()) return RefusalCode::Full;
    // Only where the members and their objects take every number, which members who come and go never do.
    if (!FreeNumber()) return RefusalCode::Closed;
    return std::nullopt;
}

std::optional<int> Room::Admit(const std::string& userId, std::string nickname, const std::string& address,
                               Peer& peer) {
    const std::optional<int> free = FreeNumber();
    if (!free) return std::nullopt;
    const int number = *free;
    const Member member{.number = number, .nickname = std::move(nickname)};
    const std::string entered = EncodeForClient(MemberEntered{member});
    const size_t others = seats.size();
    // Its address pays for its coming, and for its leaving too, which is never refused.
    const Peer::Clock::time_point now = peer.ReadAt();
    AddressShares::Share& share = shares.Hold(address, now);
    const auto points = static_cast<double>(others * (AddressShares::PointsFor(entered.size()) + LeavingPoints()));
    if (!shares.MayPay(share, points, now)) {
        AddressShares::LetGo(share);
        return std::nullopt;
    }
    shares.Pay(share, points, now);

    lastNumber = number;
    if (seats.empty()) master = number;
    for (const auto& [each, seat] : seats) seat.peer->Send(entered);
    seats.emplace(number, Seat{member, userId, &peer, &share, others, ++arrivals});
    if (const auto kept = keptNumbers.find(userId); kept != keptNumbers.end()) kept->second = {number, kept->second[0]};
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
    const auto seat = seats.find(number);
    if (seat == seats.end()) return;
    AddressShares::Share& share = *seat->second.share;
    const size_t paidFor = seat->second.leavingPaidFor;
    seats.erase(seat);
    std::erase_if(objects, [&](const Object& object) { return object.owner == number; });
    if (!seats.empty()) {
        // The next master stands first on every member's list of the room, as before.
        if (master == number) master = Eldest();
        // Those who came in after it hear of its leaving too, and its address owes for them.
        if (seats.size() > paidFor) {
            shares.Pay(share, static_cast<double>((seats.size() - paidFor) * LeavingPoints()), Peer::Clock::now());
        }
        Broadcast(MemberLeft{number, master});
    }
    AddressShares::LetGo(share);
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

int Room::Eldest() const {
    const auto eldest = std::ranges::min_element(seats, {}, [](const auto& seat) { return seat.second.arrival; });
    return eldest == seats.end() ? 0 : eldest->first;
}

std::optional<int> Room::FreeNumber() const {
    std::bitset<kMaxMemberNumber + 1> taken;
    for (const auto& [number, seat] : seats) taken.set(static_cast<size_t>(number));
    // A room's object stays when the member that made it leaves, and a newcomer with that member's number would
    // number its own objects as that one did.
    for (const Object& object : objects) taken.set(static_cast<size_t>(object.id / kIdsPerMember));
    for (const auto& [userId, numbers] : keptNumbers) {
        for (const int number : numbers) taken.set(static_cast<size_t>(number));
    }
    // In turn, so that a number comes back only after every other has been given since.
    for (int step = 1; step <= kMaxMemberNumber; ++step) {
        const int number = (lastNumber + step - 1) % kMaxMemberNumber + 1;
        if (!taken.test(static_cast<size_t>(number))) return number;
    }
    return std::nullopt;
}

void Room::ShutToNewcomersOnceStarted() {
    if (startingUsers || !options.properties.contains(kRoomActionKey)) return;
    startingUsers.emplace();
    for (const auto& [number, seat] : seats) {
        startingUsers->insert(seat.userId);
        keptNumbers[seat.userId] = {number, 0};
    }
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
    // In the order in which they came, which is how each member already there has listed them, one `entered` after
    // another.
    std::vector<const Seat*> inOrder;
    for (const auto& [each, seat] : seats) inOrder.push_back(&seat);
    std::ranges::sort(inOrder, {}, &Seat::arrival);
    for (const Seat* seat : inOrder) state.members.push_back(seat->member);
    return state;
}

void Room::Broadcast(const ServerMessage& message) const {
    const std::string text = EncodeForClient(message);
    for (const auto& [number, seat] : seats) seat.peer->Send(text);
}

bool Room::MayPass(int sender, const std::string& text, bool isEchoed) const {
    const Seat& from = seats.at(sender);
    Peer& origin = *from.peer;
    const size_t copies = seats.size() - (isEchoed ? 0 : 1);
    // The copies for the others are paid for by the sender's address as well.
    const auto points = static_cast<double>((seats.size() - 1) * AddressShares::PointsFor(text.size()));
    const Peer::Clock::time_point now = origin.ReadAt();
    // Every member's queue is checked before any hears it, so that all hear the same; and under the room's lock,
    // through which alone the sender adds to its share of them.
    const bool mayPass = std::ranges::all_of(seats,
                                             [&](const auto& seat) {
                                                 return (seat.first == sender && !isEchoed) ||
                                                        seat.second.peer->MayPass(text.size(), origin);
                                             }) &&
                         shares.MayPay(*from.share, points, now) && origin.ChargeCopies(text.size(), copies);
    if (mayPass) shares.Pay(*from.share, points, now);
    return mayPass;
}

void Room::Pass(int sender, const std::string& text, bool isEchoed,
                std::optional<Peer::Clock::time_point> readAt) const {
    const Peer& origin = *seats.at(sender).peer;
    for (const auto& [number, seat] : seats) {
        if (number != sender || isEchoed) seat.peer->Pass(text, origin, readAt);
    }
}

}  // namespace server

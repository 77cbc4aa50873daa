#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "protocol/RoomMessages.h"
#include "server/rooms/AddressShares.h"
#include "server/sockets/Conversation.h"

namespace server {

/// One room's members, properties and objects. Every change is sent to the members inside the call that makes it,
/// which is what gives all of them the same order of events. `sender` is always the number of a present member.
/// Whoever reads or changes a room holds its lock, and so members on different threads see one order too.
class Room {
public:
    using Properties = protocol::rooms::Properties;

    static constexpr size_t kMaxObjectsPerOwner = 16;
    /// What the members from one address may have the room write for the others, together and whether they stay or
    /// come and go: as much as one member's connection may send.
    static constexpr double kAddressPointsPerSecond = 200;
    static constexpr double kAddressBurstPoints = 2000;

    /// Whether one member or one room may hold this much.
    static bool IsWithinBounds(const Properties& properties);

    explicit Room(protocol::rooms::Create options);

    /// From now on it holds at most `members`, whatever limit its creator asked for; with a limit of 0, that many.
    void HoldAtMost(int members) { mostMembers = members; }

    std::mutex& Lock() const { return lock; }

    const std::string& Name() const { return options.name; }
    const std::string& Lobby() const { return options.lobby; }
    int Limit() const { return options.limit; }
    const Properties& RoomProperties() const { return options.properties; }
    bool IsEmpty() const { return seats.empty(); }
    /// Whether a random join should consider it.
    bool IsListed() const { return options.isOpen && options.isVisible && !IsFull(); }

    std::optional<protocol::rooms::RefusalCode> RefusalFor(const std::string& userId) const;
    /// Returns the new member's number, after RefusalFor has found none; or nothing, and nobody hears of it, where the
    /// members from its `address` cannot pay for its coming and its leaving. `peer` must stay valid until Remove.
    std::optional<int> Admit(const std::string& userId, std::string nickname, const std::string& address, Peer& peer);
    void Remove(int number);

    /// Any member but `number`, or null.
    Peer* AnotherMember(int number) const;

    /// These ignore what the sender has no right to do, and return false for what no honest client sends.
    bool Apply(int sender, protocol::rooms::MemberUpdate update);
    bool Apply(int sender, protocol::rooms::RoomUpdate update);
    bool Apply(int sender, protocol::rooms::Flags flags);
    bool Apply(int sender, protocol::rooms::Master request);
    bool Apply(int sender, protocol::rooms::Instantiate request);
    bool Apply(int sender, protocol::rooms::ClearObjects request);
    bool Apply(int sender, protocol::rooms::Call call);
    /// A call already stamped with its sender, passed on as it stands. False where the sender cannot pay for it.
    bool Relay(int sender, const std::string& call, Peer::Clock::time_point readAt) const;

private:
    struct Seat {
        protocol::rooms::Member member;
        std::string userId;
        Peer* peer;
        AddressShares::Share* share;
        /// How many others its leaving was paid for when it came.
        size_t leavingPaidFor;
        /// When it came, among the room's members: numbers go round, and so do not say.
        std::uint64_t arrival;
    };

    bool IsFull() const;
    /// The member that has been in the room longest, or none.
    int Eldest() const;
    /// The number that a newcomer would get: the next after the last one given that no present member holds, that
    /// numbers no living object, and that is not kept for a member who may come back. None where every one is taken.
    std::optional<int> FreeNumber() const;
    void ShutToNewcomersOnceStarted();
    protocol::rooms::Joined StateFor(int number) const;
    void Broadcast(const protocol::rooms::ServerMessage& message) const;
    /// Whether `sender` may have `text` written for it to the others (and to itself too, if `isEchoed`), as it pays
    /// for every copy and each member may hold only so much of what one other sends. Charges it if so.
    bool MayPass(int sender, const std::string& text, bool isEchoed) const;
    /// After MayPass.
    void Pass(int sender, const std::string& text, bool isEchoed,
              std::optional<Peer::Clock::time_point> readAt = std::nullopt) const;

    protocol::rooms::Create options;
    std::map<int, Seat> seats;
    /// In order of creation.
    std::vector<protocol::rooms::Object> objects;
    /// Once the match has started: those who may come back.
    std::optional<std::set<std::string>> startingUsers;
    /// Once the match has started, the last two numbers of each who may come back, the last first: the others' seats
    /// know a member by the number it had until its new one reaches them.
    std::map<std::string, std::array<int, 2>> keptNumbers;
    mutable AddressShares shares{kAddressPointsPerSecond, kAddressBurstPoints};
    int lastNumber = 0;
    std::uint64_t arrivals = 0;
    /// 0 for no more than the limit says.
    int mostMembers = 0;
    int master = 0;
    mutable std::mutex lock;
};

}  // namespace server

#include "server/rooms/RoomService.h"

#include <mutex>
#include <utility>

#include "server/AttemptLimiter.h"
#include "server/TokenBucket.h"
#include "server/rooms/RoomDirectory.h"

namespace server {

using namespace protocol::rooms;

namespace {

constexpr size_t kMaxNickname = 128;
/// A search reads a whole lobby, so it gets an allowance far below that of other messages: for each connection, and
/// for each address, whose players may reconnect as often as they like.
constexpr double kSearchesPerSecond = 2;
constexpr double kSearchBurst = 20;
constexpr double kAddressSearchesPerSecond = 5;
constexpr double kAddressSearchBurst = 60;

template <class Message>
concept EntryRequest = std::same_as<Message, JoinRandom> ||
    requires(RoomDirectory directory, Identity user, Message message) {
    directory.Choose(user, message);
};

template <class Message>
concept RoomRequest = requires(Room room, Message message) {
    room.Apply(0, message);
};

}  // namespace

const SocketLimits RoomService::kLimits{.silence = kSilenceLimit,
                                        .messageBytes = kMaxMessageBytes,
                                        .queuedBytes = 1024 * 1024,
                                        // So that no other member fills it alone, and three need not.
                                        .queuedBytesPerSender = 256 * 1024,
                                        .pointsPerSecond = 200,
                                        .burstPoints = 2000};

struct RoomService::Shared {
    Shared(Identify identify, int mostMembers) : identify(std::move(identify)), mostMembers(mostMembers) {}

    /// Whether the address may search once more now.
    bool MaySearch(const std::string& address) {
        const std::scoped_lock guard(searchesLock);
        return searchesByAddress.TryAttempt(address, std::chrono::steady_clock::now());
    }

    Identify identify;
    std::mutex searchesLock;
    AttemptLimiter searchesByAddress{TokenBucket(kAddressSearchesPerSecond, kAddressSearchBurst)};
    const int mostMembers;
    /// Held for entering and leaving, and for what may list or unlist a room; never for what members say inside one.
    std::mutex directoryLock;
    RoomDirectory directory;
};

/// One connection: first unknown, then identified, then in at most one room at a time. Each Handle returns false for
/// a message that no honest client sends. It is called on its peer's thread, and so are its answers from elsewhere.
class RoomService::Visitor : public Conversation, public std::enable_shared_from_this<Visitor> {
public:
    Visitor(std::shared_ptr<Shared> service, Peer& peer, std::string address)
        : service(std::move(service)), peer(peer), address(AddressKey(address)) {}
    ~Visitor() override { LeaveRoom(); }

    void OnMessage(std::string_view text) override {
        std::optional<bool> isHandled = HandleCommonCase(text);
        if (!isHandled) {
            auto message = DecodeFromClient(text);
            isHandled = message && std::visit([this](auto& held) { return Handle(std::move(held)); }, *message);
        }
        if (*isHandled) return;
        LeaveRoom();
        peer.Close();
    }

private:
    /// Pings and calls, in the form that the game writes them, are most of what a room hears. They are answered or
    /// passed on without being decoded. Anything else, and anything wrong, takes the usual way: for that, nothing.
    std::optional<bool> HandleCommonCase(std::string_view text) {
        static const std::string kPing = EncodeForServer(Ping{});
        static const std::string kPong = EncodeForClient(Pong{});
        if (text == kPing && hasGreeted) {
            peer.Send(kPong);
            return true;
        }
        if (room == nullptr || !text.starts_with(R"(["call")")) return std::nullopt;
        const std::optional<std::string> call = StampCall(text, number);
        if (!call) return std::nullopt;
        const std::scoped_lock guard(room->Lock());
        return room->Relay(number, *call, peer.ReadAt());
    }

    bool Handle(const Hello& hello) {
        if (std::exchange(hasGreeted, true)) return false;
        service->identify(hello.token, [weak = weak_from_this(), home = peer.Home()](std::optional<Identity> identity) {
            home([weak, identity = std::move(identity)]() mutable {
                if (const auto self = weak.lock()) self->OnIdentified(std::move(identity));
            });
        });
        return true;
    }

    bool Handle(Ping) {
        Send(Pong{});
        return hasGreeted;
    }

    bool Handle(Leave) {
        LeaveRoom();
        Send(Left{});
        return hasGreeted;
    }

    bool Handle(EntryRequest auto request) {
        if (!user || room != nullptr || request.nickname.size() > kMaxNickname) return false;
        constexpr bool kIsSearch = std::is_same_v<decltype(request), JoinRandom>;
        if constexpr (kIsSearch) {
            // Another connection would not reset an address's allowance, so its client is told rather than dropped.
            if (!service->MaySearch(address)) {
                Send(Refused{RefusalCode::NotAllowed});
                return true;
            }
            if (!searches.TryTake(1, std::chrono::steady_clock::now())) return false;
        }
        std::unique_lock directoryGuard(service->directoryLock);
        const RoomDirectory::Choice choice = [&] {
            if constexpr (kIsSearch)
                return service->directory.Choose(*user, request, directoryGuard);
            else
                return service->directory.Choose(*user, request);
        }();
        if (const auto* refusal = std::get_if<RefusalCode>(&choice)) {
            Send(Refused{*refusal});
            return true;
        }
        Room& chosen = *std::get<Room*>(choice);
        {
            // What members do inside the room may have changed its answer since the choice. A new room takes its
            // creator whatever its flags say.
            const std::scoped_lock roomGuard(chosen.Lock());
            constexpr bool kIsNew = std::is_same_v<decltype(request), Create>;
            const auto refusal = kIsNew ? std::nullopt : chosen.RefusalFor(user->playerId);
            if (refusal) {
                Send(Refused{kIsSearch ? RefusalCode::NoMatch : *refusal});
                return true;
            }
            if constexpr (kIsNew) chosen.HoldAtMost(service->mostMembers);
            number = chosen.Admit(user->playerId, std::move(request.nickname), peer);
            // A room is cheapest when its members share a thread.
            if (Peer* neighbour = chosen.AnotherMember(number)) peer.MoveBeside(*neighbour);
        }
        room = &chosen;
        service->directory.Refresh(chosen);
        return true;
    }

    template <RoomRequest Request>
    bool Handle(Request request) {
        if (room == nullptr) return false;
        {
            const std::scoped_lock guard(room->Lock());
            if (!room->Apply(number, std::move(request))) return false;
        }
        // Searches read a room's flags and properties from the directory's copy.
        if constexpr (std::is_same_v<Request, Flags> || std::is_same_v<Request, RoomUpdate>) {
            const std::scoped_lock guard(service->directoryLock);
            service->directory.Refresh(*room);
        }
        return true;
    }

    void OnIdentified(std::optional<Identity> identity) {
        user = std::move(identity);
        user ? Send(Welcome{}) : peer.Close();
    }

    void LeaveRoom() {
        if (room == nullptr) return;
        const std::scoped_lock directoryGuard(service->directoryLock);
        {
            const std::scoped_lock roomGuard(room->Lock());
            room->Remove(number);
        }
        service->directory.Refresh(*std::exchange(room, nullptr));
    }

    void Send(const ServerMessage& message) { peer.Send(EncodeForClient(message)); }

    std::shared_ptr<Shared> service;
    Peer& peer;
    const std::string address;
    std::optional<Identity> user;
    Room* room = nullptr;
    int number = 0;
    bool hasGreeted = false;
    TokenBucket searches{kSearchesPerSecond, kSearchBurst};
};

RoomService::RoomService(Identify identify, int mostMembers)
    : shared(std::make_shared<Shared>(std::move(identify), mostMembers)) {}

std::shared_ptr<Conversation> RoomService::Open(Peer& peer, const std::string& address) {
    return std::make_shared<Visitor>(shared, peer, address);
}

size_t RoomService::RoomCount() const {
    const std::scoped_lock guard(shared->directoryLock);
    return shared->directory.RoomCount();
}

}  // namespace server

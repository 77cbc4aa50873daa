#include "server/rooms/RoomService.h"

#include <utility>

#include "server/TokenBucket.h"
#include "server/rooms/RoomDirectory.h"

namespace server {

using namespace protocol::rooms;

namespace {

constexpr size_t kMaxNickname = 128;
/// A search walks a whole lobby, so it gets an allowance far below that of other messages.
constexpr double kSearchesPerSecond = 2;
constexpr double kSearchBurst = 20;

template <class Message>
concept EntryRequest = requires(RoomDirectory directory, Identity user, Message message) {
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
                                        .pointsPerSecond = 200,
                                        .burstPoints = 2000};

struct RoomService::Shared {
    Identify identify;
    RoomDirectory directory;
};

/// One connection: first unknown, then identified, then in at most one room at a time. Each Handle returns false for
/// a message that no honest client sends.
class RoomService::Visitor : public Conversation, public std::enable_shared_from_this<Visitor> {
public:
    Visitor(std::shared_ptr<Shared> service, Peer& peer) : service(std::move(service)), peer(peer) {}
    ~Visitor() override { LeaveRoom(); }

    void OnMessage(std::string_view text) override {
        auto message = DecodeFromClient(text);
        if (message && std::visit([this](auto& held) { return Handle(std::move(held)); }, *message)) return;
        LeaveRoom();
        peer.Close();
    }

private:
    bool Handle(const Hello& hello) {
        if (std::exchange(hasGreeted, true)) return false;
        service->identify(hello.token, [weak = weak_from_this()](std::optional<Identity> identity) {
            if (const auto self = weak.lock()) self->OnIdentified(std::move(identity));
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
        if (kIsSearch && !searches.TryTake(1, std::chrono::steady_clock::now())) return false;
        const RoomDirectory::Choice choice = service->directory.Choose(*user, request);
        if (const auto* refusal = std::get_if<RefusalCode>(&choice)) {
            Send(Refused{*refusal});
            return true;
        }
        room = std::get<Room*>(choice);
        number = room->Admit(user->playerId, std::move(request.nickname), peer);
        service->directory.Refresh(*room);
        return true;
    }

    template <RoomRequest Request>
    bool Handle(Request request) {
        if (room == nullptr || !room->Apply(number, std::move(request))) return false;
        if constexpr (std::is_same_v<Request, Flags>) service->directory.Refresh(*room);
        return true;
    }

    void OnIdentified(std::optional<Identity> identity) {
        user = std::move(identity);
        user ? Send(Welcome{}) : peer.Close();
    }

    void LeaveRoom() {
        if (room == nullptr) return;
        room->Remove(number);
        service->directory.Refresh(*std::exchange(room, nullptr));
    }

    void Send(const ServerMessage& message) { peer.Send(EncodeForClient(message)); }

    std::shared_ptr<Shared> service;
    Peer& peer;
    std::optional<Identity> user;
    Room* room = nullptr;
    int number = 0;
    bool hasGreeted = false;
    TokenBucket searches{kSearchesPerSecond, kSearchBurst};
};

RoomService::RoomService(Identify identify) : shared(std::make_shared<Shared>(Shared{std::move(identify), {}})) {}

std::shared_ptr<Conversation> RoomService::Open(Peer& peer) {
    return std::make_shared<Visitor>(shared, peer);
}

size_t RoomService::RoomCount() const {
    return shared->directory.RoomCount();
}

}  // namespace server

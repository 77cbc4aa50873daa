#include "server/rooms/RoomService.h"

#include <deque>
#include <mutex>
#include <thread>
#include <utility>

#include <boost/asio/executor_work_guard.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/steady_timer.hpp>

#include "server/AttemptLimiter.h"
#include "server/Log.h"
#include "server/TokenBucket.h"
#include "server/rooms/LobbyFilter.h"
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
/// How long a search past its address's allowance waits for its refusal: till the address may search once more, so that
/// a client that asks again at once, or on a new connection, asks no faster than it may.
constexpr std::chrono::milliseconds kAddressRefusalWait{200};
/// What a connection may send while its search is under way, which is heard once the search is answered.
constexpr size_t kMostHeldMessages = 32;
constexpr size_t kMostHeldBytes = 2 * kMaxMessageBytes;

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
                                        // As much as the members from one address may have a room write for
                                        // the others, whether they stay or come and go.
                                        .pointsPerSecond = Room::kAddressPointsPerSecond,
                                        .burstPoints = Room::kAddressBurstPoints};

/// Reads lobbies for searches, one at a time, so that the threads of the rooms never spend their time on a lobby.
class SearchThread {
public:
    SearchThread()
        : thread([this] {
              while (!io.stopped()) {
                  try {
                      io.run();
                  } catch (const std::exception& error) {
                      Log().error("Unhandled fault in a search: {}", error.what());
                  }
              }
          }) {}
    ~SearchThread() { Stop(); }

    void Post(std::function<void()> task) { boost::asio::post(io, std::move(task)); }

    void PostAfter(std::chrono::steady_clock::duration wait, std::function<void()> task) {
        Post([this, wait, task = std::move(task)] {
            auto timer = std::make_shared<boost::asio::steady_timer>(io, wait);
            timer->async_wait([timer, task](boost::system::error_code stopped) {
                if (!stopped) task();
            });
        });
    }

    /// What is still waiting is dropped.
    void Stop() {
        work.reset();
        io.stop();
        if (thread.joinable()) thread.join();
    }

private:
    boost::asio::io_context io{1};
    boost::asio::executor_work_guard<boost::asio::io_context::executor_type> work = make_work_guard(io);
    std::jthread thread;
};

struct RoomService::Shared {
    Shared(Identify identify, int mostMembers, Searching searching)
        : identify(std::move(identify)),
          mostMembers(mostMembers),
          searchThread(searching == Searching::OnThreadOfTheirOwn ? std::make_unique<SearchThread>() : nullptr) {}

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
    /// Null where searches read lobbies on their callers' threads.
    const std::unique_ptr<SearchThread> searchThread;
};

/// One connection: first unknown, then identified, then in at most one room at a time. Each Handle returns false for
/// a message that no honest client sends. It is called on its peer's thread, and so are its answers from elsewhere.
class RoomService::Visitor : public Conversation, public std::enable_shared_from_this<Visitor> {
public:
    Visitor(std::shared_ptr<Shared> service, Peer& peer, std::string address)
        : service(std::move(service)), peer(peer), address(AddressKey(address)) {}
    ~Visitor() override { LeaveRoom(); }

    void OnMessage(std::string_view text) override {
        if (isAnswerPending) return Hold(text);
        Take(text);
    }

private:
    void Take(std::string_view text) {
        if (const std::optional<bool> isHandled = HandleCommonCase(text)) {
            if (*isHandled) return;
            return Drop();
        }
        auto message = DecodeFromClient(text);
        if (message && std::visit([this](auto& held) { return Handle(std::move(held)); }, *message)) return;
        Drop();
    }

    void Drop() {
        isDropped = true;
        held.clear();
        LeaveRoom();
        peer.Close();
    }

    /// Kept, in order, until the search under way is answered.
    void Hold(std::string_view text) {
        heldBytes += text.size();
        if (isDropped || held.size() >= kMostHeldMessages || heldBytes > kMostHeldBytes) return Drop();
        held.emplace_back(text);
    }

    /// What came while a search was under way, until the next search.
    void HearHeld() {
        while (!held.empty() && !isAnswerPending && !isDropped) {
            const std::string text = std::move(held.front());
            held.pop_front();
            heldBytes -= text.size();
            Take(text);
        }
    }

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
        if constexpr (std::is_same_v<decltype(request), JoinRandom>) {
            return Search(std::move(request));
        } else {
            const std::scoped_lock directoryGuard(service->directoryLock);
            Answer(service->directory.Choose(*user, request), request);
            return true;
        }
    }

    bool Search(JoinRandom request) {
        // The connection's own allowance first, so that every search counts against it, even one that its address
        // has no allowance left for.
        if (!searches.TryTake(1, std::chrono::steady_clock::now())) return false;
        // Another connection would not reset an address's allowance, so its client is told rather than dropped.
        if (!service->MaySearch(address)) {
            if (!service->searchThread) {
                Send(Refused{RefusalCode::NotAllowed});
                return true;
            }
            isAnswerPending = true;
            service->searchThread->PostAfter(kAddressRefusalWait, [weak = weak_from_this(), home = peer.Home()] {
                home([weak] {
                    if (const auto self = weak.lock()) self->OnRefusedLater();
                });
            });
            return true;
        }
        auto filter = LobbyFilter::Parse(request.filter);
        if (!filter) {
            Send(Refused{RefusalCode::NotAllowed});
            return true;
        }
        std::unique_lock directoryGuard(service->directoryLock);
        std::shared_ptr<const RoomDirectory::Sightings> seen = service->directory.SightingsOf(request);
        if (!seen) {
            Send(Refused{RefusalCode::NoMatch});
            return true;
        }
        directoryGuard.unlock();
        if (!service->searchThread) {
            const std::vector<bool> verdicts = RoomDirectory::Judge(*seen, *filter);
            OnJudged(request, *filter, *seen, verdicts);
            return true;
        }
        isAnswerPending = true;
        service->searchThread->Post([weak = weak_from_this(), home = peer.Home(), seen = std::move(seen),
                                     filter = std::move(*filter), request = std::move(request)]() mutable {
            std::vector<bool> verdicts = RoomDirectory::Judge(*seen, filter);
            home([weak, seen = std::move(seen), filter = std::move(filter), request = std::move(request),
                  verdicts = std::move(verdicts)]() mutable {
                if (const auto self = weak.lock()) self->OnSearched(request, filter, *seen, verdicts);
            });
        });
        return true;
    }

    void OnRefusedLater() {
        isAnswerPending = false;
        if (isDropped) return;
        Send(Refused{RefusalCode::NotAllowed});
        HearHeld();
    }

    void OnSearched(JoinRandom& request, const LobbyFilter& filter, const RoomDirectory::Sightings& seen,
                    const std::vector<bool>& verdicts) {
        isAnswerPending = false;
        if (isDropped) return;
        OnJudged(request, filter, seen, verdicts);
        HearHeld();
    }

    void OnJudged(JoinRandom& request, const LobbyFilter& filter, const RoomDirectory::Sightings& seen,
                  const std::vector<bool>& verdicts) {
        std::unique_lock directoryGuard(service->directoryLock);
        Answer(service->directory.Pick(*user, request, filter, seen, verdicts, directoryGuard), request, &filter);
    }

    /// With the directory's lock held. A search's room must still pass its `filter`.
    template <class Request>
    void Answer(const RoomDirectory::Choice& choice, Request& request, const LobbyFilter* filter = nullptr) {
        constexpr bool kIsSearch = std::is_same_v<Request, JoinRandom>;
        if (const auto* refusal = std::get_if<RefusalCode>(&choice)) return Send(Refused{*refusal});
        Room& chosen = *std::get<Room*>(choice);
        std::optional<int> admitted;
        {
            // What members do inside the room may have changed its answer since the choice. A new room takes its
            // creator whatever its flags say.
            const std::scoped_lock roomGuard(chosen.Lock());
            constexpr bool kIsNew = std::is_same_v<Request, Create>;
            const auto refusal = kIsNew ? std::nullopt : chosen.RefusalFor(user->playerId);
            // Its members may have changed what a search saw since it was made sure of, as they need only its lock.
            const bool isStillFound = !kIsSearch || (chosen.IsListed() && filter->Accepts(chosen.RoomProperties()));
            if (refusal || !isStillFound) return Send(Refused{kIsSearch ? RefusalCode::NoMatch : *refusal});
            if constexpr (kIsNew) chosen.HoldAtMost(service->mostMembers);
            admitted = chosen.Admit(user->playerId, std::move(request.nickname), address, peer);
            // A room is cheapest when its members share a thread.
            if (Peer* neighbour = admitted ? chosen.AnotherMember(*admitted) : nullptr) peer.MoveBeside(*neighbour);
        }
        if (!admitted) {
            // Its address has had the room write all that it may for the others for now. A room that nobody holds
            // goes.
            service->directory.Refresh(chosen);
            return Send(Refused{kIsSearch ? RefusalCode::NoMatch : RefusalCode::NotAllowed});
        }
        number = *admitted;
        room = &chosen;
        service->directory.Refresh(chosen);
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
    bool isDropped = false;
    TokenBucket searches{kSearchesPerSecond, kSearchBurst};
    /// While a search is under way on the searches' thread, or its refusal waits there, what else comes waits here.
    bool isAnswerPending = false;
    std::deque<std::string> held;
    size_t heldBytes = 0;
};

RoomService::RoomService(Identify identify, int mostMembers, Searching searching)
    : shared(std::make_shared<Shared>(std::move(identify), mostMembers, searching)) {}

RoomService::~RoomService() {
    if (shared->searchThread) shared->searchThread->Stop();
}

std::shared_ptr<Conversation> RoomService::Open(Peer& peer, const std::string& address) {
    return std::make_shared<Visitor>(shared, peer, address);
}

size_t RoomService::RoomCount() const {
    const std::scoped_lock guard(shared->directoryLock);
    return shared->directory.RoomCount();
}

}  // namespace server

// Rooms made, entered, left and changed as the room service does it, with random joins now and then. Each join is
// chosen both by the directory's search and by reading every room of the lobby under the lock, which must agree, and
// the search's answer for each look of the lobby must be the filter's own.
//
// Each line is one step: its first byte says what, and the bytes after it how (who, which room, which properties).
// A search's filter is what is left of its line.
#include <cstdint>
#include <cstdlib>
#include <deque>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "server/rooms/RoomDirectory.h"
#include "server/sockets/Identity.h"

namespace {

using namespace protocol::rooms;

struct Silent : server::Peer {
    void Send(std::string) override {}
    void Close() override {}
};

struct Seat {
    server::Room* room;
    int number;
};

/// The bytes of a line, read one at a time; zeros once it is used up.
class Bytes {
public:
    explicit Bytes(std::string_view line) : rest(line) {}

    unsigned Next() {
        if (rest.empty()) return 0;
        const auto byte = static_cast<unsigned char>(rest.front());
        rest.remove_prefix(1);
        return byte;
    }

    std::string_view Rest() const { return rest; }

private:
    std::string_view rest;
};

class Lobbies {
public:
    void Play(std::string_view line) {
        Bytes bytes(line);
        const unsigned step = bytes.Next() % 6;
        if (step == 0 || step == 1) {
            const server::Identity user = User(bytes.Next());
            if (step == 1) return Enter(user, Join{.name = ExistingName(bytes.Next())});
            return Enter(user, Create{.name = Name(bytes.Next()),
                                      .lobby = Lobby(bytes.Next()),
                                      .isOpen = (bytes.Next() & 1) != 0,
                                      .isVisible = (bytes.Next() & 1) != 0,
                                      .limit = static_cast<int>(bytes.Next() % 4),
                                      .properties = Columns(bytes)});
        }
        switch (step) {
            case 2: return Leave(bytes.Next());
            case 3: return Change(bytes.Next(), RoomUpdate{Columns(bytes)});
            case 4:
                return Change(bytes.Next(),
                              Flags{.isOpen = (bytes.Next() & 1) != 0, .isVisible = (bytes.Next() & 1) != 0});
            default: return Search(bytes);
        }
    }

private:
    static constexpr size_t kUsers = 5;

    /// Two friends with social accounts, and guests.
    static server::Identity User(unsigned byte) {
        switch (byte % kUsers) {
            case 0: return {"asha", "1000000000000001", "asha", {"1000000000000002"}};
            case 1: return {"bimal", "1000000000000002", "bimal", {"1000000000000001"}};
            default: return {"guest" + std::to_string(byte % kUsers)};
        }
    }

    static std::string Name(unsigned byte) {
        switch (byte % 4) {
            case 0: return {};
            case 1: return "10000000000000011000000000000002";
            default: return "table" + std::to_string(byte % 4);
        }
    }

    static std::string Lobby(unsigned byte) { return byte % 2 == 0 ? "" : "myLobby"; }

    /// Small numbers, so that rooms often show filters the same; now and then a text, or nothing.
    static Properties Columns(Bytes& bytes) {
        Properties properties;
        for (const char* column : {"C0", "C1", "C2", "C3", "C4"}) {
            const unsigned byte = bytes.Next();
            if (byte % 8 == 0) continue;
            if (byte % 8 == 1) {
                properties[column] = std::string("1");
            } else {
                properties[column] = static_cast<int>(byte % 5) - 2;
            }
        }
        if ((bytes.Next() & 1) != 0) properties["ra"] = 1;
        return properties;
    }

    std::string ExistingName(unsigned byte) const {
        return seats.empty() ? std::string() : seats[byte % seats.size()].room->Name();
    }

    void Enter(const server::Identity& user, const auto& request) {
        const server::RoomDirectory::Choice choice = directory.Choose(user, request);
        if (auto* const* room = std::get_if<server::Room*>(&choice)) Admit(user, **room);
    }

    void Admit(const server::Identity& user, server::Room& room) {
        {
            const std::scoped_lock guard(room.Lock());
            // Each user from an address of its own, whose allowance the fuzzer does not reach.
            if (const std::optional<int> number = room.Admit(user.playerId, {}, user.playerId, peer)) {
                seats.push_back({&room, *number});
            }
        }
        directory.Refresh(room);
    }

    void Leave(unsigned byte) {
        if (seats.empty()) return;
        const auto seat = seats.begin() + static_cast<std::ptrdiff_t>(byte % seats.size());
        server::Room& room = *seat->room;
        {
            const std::scoped_lock guard(room.Lock());
            room.Remove(seat->number);
        }
        seats.erase(seat);
        directory.Refresh(room);
    }

    void Change(unsigned byte, auto change) {
        if (seats.empty()) return;
        const Seat& seat = seats[byte % seats.size()];
        {
            const std::scoped_lock guard(seat.room->Lock());
            seat.room->Apply(seat.number, std::move(change));
        }
        directory.Refresh(*seat.room);
    }

    void Search(Bytes& bytes) {
        const server::Identity user = User(bytes.Next());
        const JoinRandom request{.lobby = Lobby(bytes.Next()),
                                 .limit = static_cast<int>(bytes.Next() % 4),
                                 .filter = std::string(bytes.Rest())};
        const server::RoomDirectory::Choice walked = directory.ChooseByWalk(user, request);
        std::unique_lock guard(lock);
        const server::RoomDirectory::Choice searched = directory.Choose(user, request, guard);
        if (!guard.owns_lock() || searched != walked) std::abort();
        // Each look's answer as well, which a room that fails for another reason would hide above.
        const auto filter = server::LobbyFilter::Parse(request.filter);
        const auto seen = directory.SightingsOf(request);
        if (filter && seen) {
            const std::vector<bool> verdicts = server::RoomDirectory::Judge(*seen, *filter);
            for (size_t look = 0; look < seen->looks.size(); ++look) {
                if (verdicts.at(look) != filter->Accepts(seen->looks[look])) std::abort();
            }
        }
        // Sometimes the searcher goes in, as the service lets it.
        if (auto* const* room = std::get_if<server::Room*>(&searched); room && request.filter.size() % 2 == 0) {
            Admit(user, **room);
        }
    }

    server::RoomDirectory directory;
    std::mutex lock;
    Silent peer;
    std::vector<Seat> seats;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
    Lobbies lobbies;
    std::string_view input(reinterpret_cast<const char*>(data), size);
    while (!input.empty()) {
        const size_t end = input.find('\n');
        lobbies.Play(input.substr(0, end));
        input.remove_prefix(end == std::string_view::npos ? input.size() : end + 1);
    }
    return 0;
}

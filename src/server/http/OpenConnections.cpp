/*
 * Counts open connections in a tally that OpenConnections and its slots share, and derives a cap
 * for the whole server from the process's file limit. TryOpen checks both caps and counts the
 * connection under one lock, then hands out a slot. The slot takes its count back when it is
 * destroyed or assigned over.
 */
#include "server/http/OpenConnections.h"

#include <filesystem>
#include <limits>
#include <mutex>
#include <unordered_map>

#include <fmt/format.h>
#include <sys/resource.h>

#include "server/AttemptLimiter.h"

namespace server {
namespace {

/// Beyond the files open at start: what the database opens as it goes, the log, and a connection accepted only to be
/// closed again.
constexpr size_t kSpareFiles = 64;

size_t FilesOpenNow() {
    std::error_code error;
    size_t count = 0;
    // An error ends the loop with what was counted so far. The descriptor that reads the directory
    // is itself in the list.
    for (std::filesystem::directory_iterator each("/proc/self/fd", error), end; !error && each != end;
         each.increment(error)) {
        ++count;
    }
    return count;
}

}  // namespace

struct ConnectionSlot::Tally {
    std::mutex lock;
    std::unordered_map<std::string, size_t> byKey;
    size_t total = 0;
};

ConnectionSlot& ConnectionSlot::operator=(ConnectionSlot&& other) noexcept {
    if (this != &other) {
        // The connection held until now must leave the count first, since overwriting `tally` and
        // `key` would lose track of it.
        Release();
        tally = std::move(other.tally);
        key = std::move(other.key);
    }
    return *this;
}

ConnectionSlot::~ConnectionSlot() {
    Release();
}

void ConnectionSlot::Release() {
    // A default-made or moved-from slot has no tally and counts for nothing.
    if (!tally) return;
    const std::scoped_lock guard(tally->lock);
    --tally->total;
    // An entry goes at zero, so the map holds only addresses with a connection open.
    if (const auto found = tally->byKey.find(key); found != tally->byKey.end() && --found->second == 0) {
        tally->byKey.erase(found);
    }
    tally.reset();
}

OpenConnections::OpenConnections(size_t perAddress, size_t most)
    : perAddress(perAddress), most(most), tally(std::make_shared<ConnectionSlot::Tally>()) {}

std::optional<ConnectionSlot> OpenConnections::TryOpen(std::uint16_t port, const boost::asio::ip::address& peer,
                                                       Refusal* refusal) {
    std::string key = fmt::format("{} {}", port, AddressKey(peer));
    const std::scoped_lock guard(tally->lock);
    Refusal refused = Refusal::None;
    size_t& ofAddress = tally->byKey[key];
    // The server's cap is checked first, so a connection over both caps is reported as Server.
    if (tally->total >= most) {
        refused = Refusal::Server;
    } else if (perAddress > 0 && ofAddress >= perAddress) {
        refused = Refusal::Address;
    }
    if (refusal != nullptr) *refusal = refused;
    if (refused != Refusal::None) {
        // The lookup above made an entry at zero for a new address; without this, refused
        // addresses would pile up in the map.
        if (ofAddress == 0) tally->byKey.erase(key);
        return std::nullopt;
    }
    ++ofAddress;
    ++tally->total;
    return ConnectionSlot(tally, std::move(key));
}

size_t OpenConnections::Count() const {
    const std::scoped_lock guard(tally->lock);
    return tally->total;
}

size_t MostConnections() {
    rlimit limit{};
    if (getrlimit(RLIMIT_NOFILE, &limit) != 0 || limit.rlim_cur == RLIM_INFINITY) {
        return std::numeric_limits<size_t>::max();
    }
    const size_t reserved = FilesOpenNow() + kSpareFiles;
    const auto files = static_cast<size_t>(limit.rlim_cur);
    // With a limit of 1024 and 20 files open, 1024 - (20 + 64) leaves 940. A limit of 80 gives 0,
    // where plain unsigned subtraction would wrap to a huge cap.
    return files > reserved ? files - reserved : 0;
}

}  // namespace server

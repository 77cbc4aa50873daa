#pragma once

#include <memory>
#include <string>

#include "server/sockets/Conversation.h"
#include "server/sockets/Identity.h"

namespace server {

class RoomDirectory;

/// The room service: it keeps membership and relays, and knows nothing of the game. Its connections may live on any
/// number of threads; each conversation is called only on its own.
class RoomService {
public:
    static const SocketLimits kLimits;
    /// The most members that a room holds unless the server is told otherwise: as many as the game's largest match.
    static constexpr int kMembers = 4;

    /// Where a search reads its lobby. On a thread of their own, what members do in their rooms never waits behind
    /// it; on the caller's, each search is answered before its message returns.
    enum class Searching { OnCallersThread, OnThreadOfTheirOwn };

    /// A room holds at most `mostMembers`, whatever limit its creator asked for; a limit of 0 means that many.
    explicit RoomService(Identify identify, int mostMembers = kMembers,
                         Searching searching = Searching::OnCallersThread);
    /// Stops the searches' thread, which might otherwise hand an answer to a connection's stopped thread.
    ~RoomService();
    RoomService(const RoomService&) = delete;
    RoomService& operator=(const RoomService&) = delete;

    /// `peer` must outlive the conversation; the service need not. `address` is where the client connects from.
    std::shared_ptr<Conversation> Open(Peer& peer, const std::string& address = {});

    size_t RoomCount() const;

private:
    class Visitor;
    struct Shared;

    std::shared_ptr<Shared> shared;
};

}  // namespace server

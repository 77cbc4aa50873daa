#pragma once

#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

#include "protocol/Endpoints.h"
#include "server/rooms/RoomService.h"

namespace server {

struct ServerOptions {
    std::string address = "127.0.0.1";
    /// Port 0 takes any free one.
    protocol::Ports ports;
    /// An SQLite file, or a postgresql:// URL.
    std::string database = "tovenmark.sqlite";
    /// Empty for the document in assets/.
    std::string configurationFile;
    /// Empty for the two tokens in assets/.
    std::vector<std::string> gameTokens;
    /// The version that clients must accept to get past the update box. Empty for this build's.
    std::string storeVersion;
    float pollSeconds = 3;
    /// Raising it makes every client register its push token again.
    int pushVersion = 1;
    /// How many reports each address may send: a burst, and after it so many a second.
    double reportsPerSecond = 10;
    double reportBurst = 100;
    /// How many reports all addresses together may send, likewise, so that a crowd of senders is held as one is.
    double allReportsPerSecond = 50;
    double allReportsBurst = 1000;
    /// How long reports are kept, and how many bytes of them (their text and 64 bytes a row); 0 for no bound. Past the
    /// age the oldest go; past the size, the oldest of the addresses that hold the most.
    std::chrono::seconds reportsKeptFor = std::chrono::days(30);
    std::int64_t reportBytesKept = std::int64_t{1} << 30;
    /// How often that size is counted afresh from the table, a chunk at a time, so that what the running count has
    /// missed (rows committed late by another server, or written under a clock set back) is found.
    std::chrono::seconds reportsCountedAfreshEvery = std::chrono::hours(1);
    /// How long a connection may take to deliver a request or to accept a reply.
    std::chrono::milliseconds requestTimeout = std::chrono::seconds(15);
    /// The threads that carry the rooms' players; 0 for one a core, up to 8.
    unsigned roomThreads = 0;
    /// The threads that hash social sign-ins' passwords; 0 for a quarter of the cores, from 1 up to 4.
    unsigned signInThreads = 0;
    /// The server program, which hashes those passwords in processes of its own so that their memory never holds up
    /// the server's threads; empty to hash them on the threads themselves.
    std::string hashingProgram;
    /// The most members that a room holds, whatever limit its creator asked for; a limit of 0 means this many.
    int roomMembers = RoomService::kMembers;
    /// How many connections one address may hold open on each port; 0 for no cap. A player holds up to three on the
    /// game's port (a backend request, the rooms and the friends socket), so this lets 100 play behind one address.
    size_t connectionsPerAddress = 300;
};

}  // namespace server

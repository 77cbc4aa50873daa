// What the real server program holds for room connections that have said nothing yet, and for ones whose first frame's
// header claims the largest message the rooms allow, with none of its payload sent. `./bench frames [CONNECTIONS]`
//
// Neither has logged in. The connections come from many loopback addresses, a few from each, as a crowd would; the
// figures are the growth of the server's resident memory, read from /proc, divided by the connections.

#include <algorithm>
#include <deque>
#include <thread>

#include <boost/asio.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/websocket.hpp>
#include <fmt/format.h>
#include <netinet/in.h>
#include <sys/resource.h>

#include "base/Files.h"
#include "protocol/RoomMessages.h"
#include "server_support/ChildProcess.h"
#include "server_support/ScratchFolder.h"

namespace {

namespace asio = boost::asio;
using namespace std::chrono_literals;
using asio::ip::tcp;

constexpr int kConnections = 1000;
constexpr int kPerAddress = 20;
/// For the server's threads to take up what has arrived; well inside the time that it allows a silent connection.
constexpr auto kSettleTime = 500ms;

double ResidentKilobytes(pid_t process) {
    const std::string status = base::ReadFile(fmt::format("/proc/{}/status", process)).value();
    constexpr std::string_view kField = "VmRSS:";
    return std::stod(status.substr(status.find(kField) + kField.size()));
}

/// For this process and the server, which inherits it.
void AllowConnections(rlim_t count) {
    constexpr rlim_t kSpare = 256;
    rlimit limit{};
    getrlimit(RLIMIT_NOFILE, &limit);
    limit.rlim_cur = std::max(limit.rlim_cur, std::min(limit.rlim_max, count + kSpare));
    setrlimit(RLIMIT_NOFILE, &limit);
    if (limit.rlim_cur < count + kSpare) {
        throw std::runtime_error(fmt::format("{} connections need {} open files", count, count + kSpare));
    }
}

/// A client's frame header: a final text frame of the rooms' largest message, with its mask key.
std::string ClaimingHeader() {
    std::string header = {'\x81', '\xFF'};
    for (int shift = 56; shift >= 0; shift -= 8)
        header.push_back(static_cast<char>(protocol::rooms::kMaxMessageBytes >> shift));
    header.append("\x11\x22\x33\x44");
    return header;
}

}  // namespace

int main(int argc, char** argv) try {
    const int connections = argc > 1 ? std::stoi(argv[1]) : kConnections;
    AllowConnections(static_cast<rlim_t>(connections));

    const test::ScratchFolder folder;
    const test::ChildProcess server = test::StartServerProgram(folder.Path());
    const std::uint16_t port = test::AwaitGamePort(server);
    const tcp::endpoint endpoint(asio::ip::address_v4::loopback(), port);

    asio::io_context io;
    std::deque<tcp::socket> sockets;
    const auto open = [&](int index) {
        tcp::socket& socket = sockets.emplace_back(io);
        socket.open(tcp::v4());
        socket.set_option(asio::detail::socket_option::boolean<IPPROTO_IP, IP_BIND_ADDRESS_NO_PORT>(true));
        socket.bind({asio::ip::address_v4(asio::ip::address_v4::loopback().to_uint() + 1 +
                                          static_cast<std::uint32_t>(index / kPerAddress)),
                     0});
        socket.connect(endpoint);
        boost::beast::websocket::stream<tcp::socket&, false> handshake(socket);
        handshake.handshake("localhost", protocol::rooms::kPath);
    };

    // One connection first, so that the server's threads and their first allocations are not counted.
    open(0);
    std::this_thread::sleep_for(kSettleTime);
    const double atStart = ResidentKilobytes(server.Id());
    for (int i = 1; i <= connections; ++i) open(i);
    std::this_thread::sleep_for(kSettleTime);
    const double idle = ResidentKilobytes(server.Id());
    const std::string header = ClaimingHeader();
    for (size_t i = 1; i < sockets.size(); ++i) asio::write(sockets[i], asio::buffer(header));
    std::this_thread::sleep_for(kSettleTime);
    const double claimed = ResidentKilobytes(server.Id());
    // Still there: a server that had dropped them would not have been measured.
    boost::system::error_code error;
    std::array<char, 1> byte{};
    sockets.back().non_blocking(true);
    sockets.back().read_some(asio::buffer(byte), error);
    if (error != asio::error::would_block)
        throw std::runtime_error("The server dropped a connection: " + error.message());

    fmt::print("connections {}\n", connections);
    fmt::print("claimed_bytes {}\n", protocol::rooms::kMaxMessageBytes);
    fmt::print("idle_kb_per_connection {:.1f}\n", (idle - atStart) / connections);
    fmt::print("claiming_kb_per_connection {:.1f}\n", (claimed - atStart) / connections);
    fmt::print("server_mb {:.1f}\n", claimed / 1024);
} catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return EXIT_FAILURE;
}

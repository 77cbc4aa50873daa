/*
 * A plain TCP client on system calls, for tests that care when and how a server closes or answers.
 * Waiting goes through AwaitInput, and the reads that follow never block, so the caller's limit
 * holds. A socket of -1 marks an object that was moved from and has nothing to close.
 */
#include "server_support/RawConnection.h"

#include <stdexcept>
#include <utility>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace test {
namespace {

using Clock = std::chrono::steady_clock;

// With "HTTP/1.1 200 OK", "Content-Length: 2" and the body "ok", the head ends at 34 and the
// answer is whole at 34 + 4 + 2 = 40 bytes. Without the header, find gives npos, which is not
// below end, so the answer never counts as whole.
bool IsWhole(const std::string& answer) {
    const size_t end = answer.find("\r\n\r\n");
    if (end == std::string::npos) return false;
    const size_t length = answer.find("Content-Length: ");
    return length < end && answer.size() >= end + 4 + std::stoul(answer.substr(length + 16));
}

bool AwaitInput(int socket, std::chrono::milliseconds wait) {
    pollfd watched{.fd = socket, .events = POLLIN};
    // A negative timeout would make poll wait forever, so a deadline already passed becomes 0.
    return poll(&watched, 1, static_cast<int>(std::max(wait, std::chrono::milliseconds(0)).count())) > 0;
}

}  // namespace

RawConnection::RawConnection(std::uint16_t port, const char* from)
    : socket(::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
    sockaddr_in source{.sin_family = AF_INET};
    sockaddr_in server{.sin_family = AF_INET, .sin_port = htons(port)};
    if (socket < 0 || inet_pton(AF_INET, from, &source.sin_addr) != 1 ||
        inet_pton(AF_INET, "127.0.0.1", &server.sin_addr) != 1 ||
        bind(socket, reinterpret_cast<const sockaddr*>(&source), sizeof source) != 0 ||
        connect(socket, reinterpret_cast<const sockaddr*>(&server), sizeof server) != 0) {
        // The destructor does not run for an object whose constructor throws.
        if (socket >= 0) close(socket);
        throw std::runtime_error("Cannot connect from " + std::string(from));
    }
}

RawConnection::RawConnection(RawConnection&& other) noexcept : socket(std::exchange(other.socket, -1)) {}

RawConnection::~RawConnection() {
    if (socket >= 0) close(socket);
}

bool RawConnection::IsClosedWithin(std::chrono::milliseconds wait) const {
    char byte = 0;
    // A closed connection counts as input too: recv then gives 0, or -1 after a reset. Peeking
    // leaves a byte that did arrive for Answer.
    return AwaitInput(socket, wait) && recv(socket, &byte, 1, MSG_PEEK | MSG_DONTWAIT) <= 0;
}

bool RawConnection::Send(std::string_view bytes) const {
    // MSG_NOSIGNAL turns a closed connection into an error, where SIGPIPE would end the test
    // program.
    return send(socket, bytes.data(), bytes.size(), MSG_NOSIGNAL) == static_cast<ssize_t>(bytes.size());
}

std::string RawConnection::Answer(std::chrono::milliseconds wait) const {
    const auto deadline = Clock::now() + wait;
    std::string answer;
    while (!IsWhole(answer) &&
           AwaitInput(socket, std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()))) {
        char bytes[4096];
        const ssize_t got = recv(socket, bytes, sizeof bytes, MSG_DONTWAIT);
        if (got <= 0) break;
        answer.append(bytes, static_cast<size_t>(got));
    }
    return answer;
}

}  // namespace test

#pragma once

#include <chrono>
#include <cstdint>
#include <string>
#include <string_view>

namespace test {

/// A blocking connection to a server on 127.0.0.1, from the loopback address of the caller's choice, that never waits
/// longer than it is told to.
class RawConnection {
public:
    /// Throws when it cannot connect.
    explicit RawConnection(std::uint16_t port, const char* from = "127.0.0.1");
    RawConnection(RawConnection&& other) noexcept;
    RawConnection(const RawConnection&) = delete;
    ~RawConnection();

    /// Whether the server has closed it by then.
    bool IsClosedWithin(std::chrono::milliseconds wait) const;
    /// False when the server has closed it.
    bool Send(std::string_view bytes) const;
    /// The whole answer to a request: its head, and as much body as it names. Short, or empty, when the connection
    /// closes or `wait` passes first.
    std::string Answer(std::chrono::milliseconds wait) const;
    std::string Ask(std::string_view request, std::chrono::milliseconds wait) const {
        return Send(request) ? Answer(wait) : std::string();
    }

private:
    int socket;
};

}  // namespace test

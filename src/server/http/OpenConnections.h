#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include <boost/asio/ip/address.hpp>

namespace server {

/// One open connection, counted until it is destroyed. It goes with the connection from thread to thread, so that the
/// connection counts for as long as it holds its descriptor.
class ConnectionSlot {
public:
    ConnectionSlot() = default;
    ConnectionSlot(ConnectionSlot&& other) noexcept = default;
    ConnectionSlot& operator=(ConnectionSlot&& other) noexcept;
    ~ConnectionSlot();

private:
    friend class OpenConnections;
    struct Tally;

    ConnectionSlot(std::shared_ptr<Tally> tally, std::string key) : tally(std::move(tally)), key(std::move(key)) {}
    void Release();

    std::shared_ptr<Tally> tally;
    std::string key;
};

/// Counts the open connections of each address on each port, and of the whole server, and turns away one that would
/// pass either cap. An address counts by AddressKey, as the limiters count it. Safe on any thread.
class OpenConnections {
public:
    enum class Refusal { None, Address, Server };

    /// `perAddress` 0 for no cap on one address.
    OpenConnections(size_t perAddress, size_t most);

    /// A slot, or nothing when the connection is over a cap; `refusal` then says which.
    std::optional<ConnectionSlot> TryOpen(std::uint16_t port, const boost::asio::ip::address& peer,
                                          Refusal* refusal = nullptr);
    size_t Count() const;

    size_t PerAddress() const { return perAddress; }
    size_t Most() const { return most; }

private:
    const size_t perAddress;
    const size_t most;
    std::shared_ptr<ConnectionSlot::Tally> tally;
};

/// How many connections the server may hold: its open-file limit, less the files that it has open now and a spare
/// for the database, the log and the connections that it accepts only to close them.
size_t MostConnections();

}  // namespace server

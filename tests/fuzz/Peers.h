#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "server/sockets/Conversation.h"

namespace fuzz {

/// A few clients of one socket service with no socket in between. Each line of the input is one client's message:
/// its first byte picks the client, and the lowest choices drop and reconnect it instead.
template <class Service>
class Peers {
public:
    explicit Peers(Service& service) : service(service) {
        for (auto& client : clients) client = std::make_unique<Client>(service);
    }

    void Play(std::string_view input) {
        while (!input.empty()) {
            const size_t end = input.find('\n');
            const std::string_view line = input.substr(0, end);
            input.remove_prefix(end == std::string_view::npos ? input.size() : end + 1);
            if (line.empty()) continue;
            const auto choice = static_cast<unsigned char>(line[0]) % (2 * clients.size());
            auto& client = clients[choice % clients.size()];
            if (choice < clients.size()) {
                client = std::make_unique<Client>(service);
            } else if (!client->isClosed) {
                client->conversation->OnMessage(line.substr(1));
            }
        }
    }

private:
    struct Client : server::Peer {
        explicit Client(Service& service) : conversation(service.Open(*this)) {}

        void Send(std::string text) override { heard += text.size(); }
        void Close() override { isClosed = true; }

        size_t heard = 0;
        bool isClosed = false;
        std::shared_ptr<server::Conversation> conversation;
    };

    Service& service;
    std::array<std::unique_ptr<Client>, 3> clients;
};

}  // namespace fuzz

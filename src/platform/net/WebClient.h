/*
 * Implements the engine's HTTP interface on top of a ServerLink, which holds the server's address
 * and the tokens and does the sending.
 */
#pragma once

#include "engine/services/Http.h"
#include "platform/net/ServerLink.h"

namespace platform {

class WebClient final : public engine::Http {
public:
    explicit WebClient(ServerLink& link) : link(link) {}

    void Get(engine::ServerPath path, const Fields& query, std::chrono::milliseconds timeout, Callback done) override;
    void PostForm(engine::ServerPath path, const Fields& form, Callback done) override;
    void DownloadImage(std::string_view url, std::function<void(const std::string&)> done) override;

private:
    void Send(const ServerLink::Request& request, Callback done);

    // Not owned: the link must outlive this client, which reads its tokens anew for each request.
    ServerLink& link;
};

}  // namespace platform

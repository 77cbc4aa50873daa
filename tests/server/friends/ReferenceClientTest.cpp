/*
 * Runs client.js as a child process against a server in this process, with the logins of two
 * befriended players; its exit code is the verdict.
 */
#include <gmock/gmock.h>

#include "server/Server.h"
#include "server_support/NodePeer.h"
#include "server_support/SocialPlayer.h"

namespace {

TEST(FriendsSocket, ServesTheReferenceClient) {
    const test::ScratchFolder folder;
    // Port 0 lets the system pick free ports, so the real one is read back.
    const server::Server server({.ports = {0, 0, 0}, .database = folder / "server.sqlite"});
    const std::uint16_t port = server.Ports().game;
    test::SocialPlayer asha(port, "Asha");
    test::SocialPlayer bimal(port, "Bimal");
    asha.Befriend(bimal);

    test::ChildProcess client = test::StartNodePeer(
        "client.js", {std::to_string(port), base::ToJson(asha.login), base::ToJson(bimal.login)}, folder);
    EXPECT_EQ(client.Wait(), 0) << client.Output();
}

}  // namespace

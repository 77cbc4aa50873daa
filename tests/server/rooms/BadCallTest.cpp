#include <filesystem>

#include <boost/asio/ip/tcp.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/websocket.hpp>
#include <gmock/gmock.h>

#include "protocol/RoomMessages.h"
#include "server_support/ChildProcess.h"
#include "server_support/HttpClient.h"
#include "server_support/ScratchFolder.h"

// These start the real tovenmark-server and speak to its rooms over loopback, as any client may.

namespace {

namespace asio = boost::asio;
using namespace protocol::rooms;
using testing::ElementsAre;

/// A blocking client that hears the raw text of what the server says.
class Member {
public:
    Member(std::uint16_t port, const ClientMessage& entry) {
        static int guests = 0;
        test::HttpClient http(port);
        http.LogIn("member " + std::to_string(++guests));
        socket.next_layer().connect({asio::ip::address_v4::loopback(), port});
        socket.handshake("localhost", kPath);
        Say(EncodeForServer(Hello{http.loginToken}));
        while (Hear() != EncodeForClient(Welcome{})) {
        }
        Say(EncodeForServer(entry));
        number = std::get<Joined>(DecodeFromServer(HeardUntilPong().at(0)).value()).number;
    }

    void Say(const std::string& text) { socket.write(asio::buffer(text)); }

    /// Everything heard before the answer to a ping. Throws once the server has dropped this member.
    std::vector<std::string> HeardUntilPong() {
        static const std::string kPong = EncodeForClient(Pong{});
        Say(EncodeForServer(Ping{}));
        std::vector<std::string> heard;
        for (std::string text = Hear(); text != kPong; text = Hear()) heard.push_back(std::move(text));
        return heard;
    }

    int number = 0;

private:
    std::string Hear() {
        boost::beast::flat_buffer input;
        socket.read(input);
        return boost::beast::buffers_to_string(input.data());
    }

    asio::io_context io;
    boost::beast::websocket::stream<asio::ip::tcp::socket, false> socket{io};
};

class BadCalls : public testing::Test {
protected:
    std::uint16_t StartServer() {
        const auto program = std::filesystem::read_symlink("/proc/self/exe").replace_filename("tovenmark-server");
        server.emplace(std::vector<std::string>{program, "--port=0", "--report-port=0", "--time-port=0", "--database",
                                                folder / "server.sqlite"},
                       folder / "server.log");
        return std::stoi(server->AwaitLine(", ports "));
    }

    test::ScratchFolder folder;
    std::optional<test::ChildProcess> server;
    const std::uint16_t port = StartServer();
};

TEST_F(BadCalls, DropTheirSenderAndReachNobody) {
    Member host(port, Create{.name = "table"});
    Member guest(port, Join{.name = "table"});
    host.HeardUntilPong();
    const std::string offences[] = {
        // Each of these once passed the relay's short way, which no client could then read.
        R"(["call",{"objectId":100000,"name":"X","arguments":[-"a"]}])",
        R"(["call",{"objectId":100000,"name":"X","arguments":[00"a"]}])",
        R"(["call",{"objectId":100000,"name":"X","arguments":[99999999999"a"]}])",
        // One that was always left to the decoder.
        R"(["call",{"objectId":"X"}])",
    };
    for (const std::string& offence : offences) {
        Member hostile(port, Join{.name = "table"});
        for (Member* member : {&host, &guest}) member->HeardUntilPong();
        hostile.Say(offence);
        EXPECT_THROW(hostile.HeardUntilPong(), boost::system::system_error) << offence;
        const std::string left = EncodeForClient(MemberLeft{hostile.number, host.number});
        for (Member* member : {&host, &guest}) EXPECT_THAT(member->HeardUntilPong(), ElementsAre(left)) << offence;
    }

    guest.Say(EncodeForServer(Call{kRoomChannelId, "Vote", {1}}));
    EXPECT_THAT(host.HeardUntilPong(), ElementsAre(EncodeForClient(Call{kRoomChannelId, "Vote", {1}, guest.number})));
}

}  // namespace

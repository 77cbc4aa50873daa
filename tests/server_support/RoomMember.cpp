#include "server_support/RoomMember.h"

#include <algorithm>

#include <boost/asio/write.hpp>
#include <boost/beast/core.hpp>

#include "server/sockets/Frames.h"
#include "server_support/HttpClient.h"

namespace test {

namespace asio = boost::asio;
using namespace protocol::rooms;

RoomMember::RoomMember(std::uint16_t port, const ClientMessage& entry, const std::vector<ClientMessage>& atOnce) {
    static int guests = 0;
    HttpClient http(port);
    http.LogIn("guest " + std::to_string(++guests));
    socket.next_layer().connect({asio::ip::address_v4::loopback(), port});
    socket.handshake("localhost", kPath);
    Send(Hello{http.loginToken});
    Await<Welcome>();
    std::string frames;
    const auto frame = [&frames](const ClientMessage& message) {
        server::AppendFrame(frames, server::FrameKind::Text, EncodeForServer(message), true);
    };
    frame(entry);
    std::ranges::for_each(atOnce, frame);
    asio::write(socket.next_layer(), asio::buffer(frames));
    number = Await<Joined>().number;
}

void RoomMember::Say(const std::string& text) {
    boost::system::error_code droppedAlready;
    socket.write(asio::buffer(text), droppedAlready);
}

std::string RoomMember::Hear() {
    boost::beast::flat_buffer input;
    socket.read(input);
    return boost::beast::buffers_to_string(input.data());
}

std::vector<std::string> RoomMember::HeardUntilPong() {
    static const std::string kPong = EncodeForClient(Pong{});
    Send(Ping{});
    std::vector<std::string> heard;
    for (std::string text = Hear(); text != kPong; text = Hear()) heard.push_back(std::move(text));
    return heard;
}

int RoomMember::Leaver() {
    int leaver = 0;
    for (const std::string& text : HeardUntilPong()) {
        if (const auto left = DecodeFromServer(text); left && std::holds_alternative<MemberLeft>(*left)) {
            leaver = std::get<MemberLeft>(*left).number;
        }
    }
    return leaver;
}

}  // namespace test

#include <boost/system/system_error.hpp>
#include <gmock/gmock.h>

#include "protocol/RoomMessages.h"
#include "server_support/ChildProcess.h"
#include "server_support/RoomMember.h"
#include "server_support/ScratchFolder.h"

// These start the real tovenmark-server and speak to its rooms over loopback, as any client may.

namespace {

using namespace protocol::rooms;
using testing::ElementsAre;

using Member = test::RoomMember;

class BadCalls : public testing::Test {
protected:
    test::ScratchFolder folder;
    const test::ChildProcess server = test::StartServerProgram(folder.Path());
    const std::uint16_t port = test::AwaitGamePort(server);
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

/*
 * Checks StampCall, which takes the text of a client's call and gives back the same call with the
 * sender set to a given number, or nothing when the text is not in the plain form it handles.
 * Accepted texts are compared with what the full decoder makes of the original, so the two must
 * agree on every field but the sender. Refused texts need only yield nullopt.
 */
#include <gmock/gmock.h>

#include "protocol/RoomMessages.h"

namespace protocol::rooms {
namespace {

// std::get throws if the text decodes to another kind of message than a Call, which fails the test
// that asked.
Call Decoded(std::string_view text) {
    const auto message = DecodeFromClient(text);
    return std::get<Call>(message.value());
}

// Compares the encoded texts, so two calls are equal when the encoder writes them alike.
bool operator==(const Call& left, const Call& right) {
    return EncodeForClient(left) == EncodeForClient(right);
}

TEST(StampCall, PassesOnAPlainCallWithOnlyItsSenderChanged) {
    // These vary what a plain call may vary: spaces, the order of keys, fields left out, a sender
    // already present or absent, the lowest 32-bit integer, and -0.
    const std::string plain[] = {
        EncodeForServer(Call{kRoomChannelId, "SetTrajectory", {7, std::string(160, 'a')}, 0}),
        R"(["call",{"objectId":3,"name":"Chat","arguments":[-2147483648,"say \"hi\"\\/\n"],"sender":99}])",
        R"( [ "call" , { "sender" : 5 , "arguments" : [ ] , "objectId" : -0 } ] )",
        R"(["call",{"name":"OnlyAName"}])",
        R"(["call",{}])",
        // Keys and a sender inside strings are only text.
        R"(["call",{"name":"\",\"sender\":7","arguments":["\\","}]"]}])",
    };
    for (const std::string& text : plain) {
        const std::optional<std::string> stamped = StampCall(text, 2);
        ASSERT_TRUE(stamped) << text;
        // The decoder fills in whatever the text leaves out, so even an empty object gives a
        // complete call to compare with.
        Call expected = Decoded(text);
        expected.sender = 2;
        EXPECT_TRUE(Decoded(*stamped) == expected) << *stamped;
        // The stamped text goes on to be read as a server's message, so that decoder must also
        // take it for a call.
        EXPECT_EQ(DecodeFromServer(*stamped).value().index(), ServerMessage(Call{}).index());
    }
}

TEST(StampCall, LeavesEverythingElseToTheDecoder) {
    // Some of these are broken JSON, and others are valid, such as the argument 1.5 or the
    // accented name. StampCall answers nullopt to both, so nullopt means "not plain" and does not
    // say that the message is wrong.
    const std::string others[] = {
        R"(["call",{"objectId":1.0}])",         // a whole number, but not as the writer puts it
        R"(["call",{"objectId":2147483648}])",  // out of range
        R"(["call",{"objectId":01}])",
        R"(["call",{"arguments":[1.5]}])",
        R"(["call",{"arguments":[null]}])",
        R"(["call",{"arguments":[[1]]}])",
        // A number that fails after its sign or digits leaves no string behind it.
        R"(["call",{"objectId":100000,"name":"X","arguments":[-"a"]}])",
        R"(["call",{"objectId":100000,"name":"X","arguments":[00"a"]}])",
        R"(["call",{"objectId":100000,"name":"X","arguments":[99999999999"a"]}])",
        R"(["call",{"arguments":[1.5"a"]}])",
        R"(["call",{"Sender":1}])",  // which the decoder would match, ignoring case
        R"(["call",{"sender":1,"sender":2}])",
        R"(["call",{"sender":"1"}])",
        R"(["call",{"name":{"sender":1}}])",
        R"(["call",{"name":"caf\u00e9"}])",
        "[\"call\",{\"name\":\"caf\xc3\xa9\"}]",
        "[\"call\",{\"name\":\"tab\there\"}]",
        R"(["call",{"name":"\x"}])",
        R"(["call",{"extra":1}])",
        R"(["call",{}] [])",
        R"(["call",{},1])",
        R"(["call",{"name":"open)",
        R"(["call"])",
        R"(["member",{}])",
    };
    for (const std::string& text : others) EXPECT_EQ(StampCall(text, 2), std::nullopt) << text;
}

}  // namespace
}  // namespace protocol::rooms

#pragma once

#include <chrono>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

// What the room service and its clients say to each other. Each WebSocket text message is `["tag", {fields}]`;
// docs/rooms.md describes the conversation.

namespace protocol::rooms {

inline constexpr std::string_view kPath = "/rooms";

inline constexpr std::chrono::seconds kPingInterval{2};
inline constexpr std::chrono::seconds kSilenceLimit{10};
inline constexpr size_t kMaxMessageBytes = 64 * 1024;

/// The room property that only the master writes, and whose first value shuts the room to newcomers.
inline constexpr char kRoomActionKey[] = "ra";

/// Member n gives its objects the ids n * kIdsPerMember + 1 and up, so it need not wait for the server to name one.
inline constexpr int kIdsPerMember = 100'000;
inline constexpr int kMaxMemberNumber = 9'999;
/// The object that every room has from the start, for calls that concern no other.
inline constexpr int kRoomChannelId = kIdsPerMember;
/// In place of a member number: the object belongs to whoever is master.
inline constexpr int kOwnedByRoom = 0;

using Value = std::variant<int, std::string>;
using Properties = std::map<std::string, Value>;

enum class RefusalCode {
    NotAllowed = 32736,
    StillMember = 32746,
    Missing = 32758,
    NoMatch = 32760,
    Closed = 32764,
    Full = 32765,
    NameTaken = 32766,
};

struct Member {
    int number = 0;
    std::string nickname;
    Properties properties;
};

struct Object {
    int id = 0;
    std::string templateName;
    int owner = kOwnedByRoom;
};

// From the client.

struct Hello {
    static constexpr std::string_view kTag = "hello";
    std::string token;
};

struct Ping {
    static constexpr std::string_view kTag = "ping";
};

struct Create {
    static constexpr std::string_view kTag = "create";
    std::string nickname;
    std::string name;
    std::string lobby;
    bool isOpen = true;
    bool isVisible = true;
    int limit = 0;
    Properties properties;
};

struct Join {
    static constexpr std::string_view kTag = "join";
    std::string nickname;
    std::string name;
};

struct JoinRandom {
    static constexpr std::string_view kTag = "joinRandom";
    std::string nickname;
    std::string lobby;
    int limit = 0;
    std::string filter;
};

struct Leave {
    static constexpr std::string_view kTag = "leave";
};

// Both ways: the server passes these on, having filled in who they came from.

struct MemberUpdate {
    static constexpr std::string_view kTag = "member";
    int number = 0;
    Properties properties;
};

struct RoomUpdate {
    static constexpr std::string_view kTag = "room";
    Properties properties;
};

struct Flags {
    static constexpr std::string_view kTag = "flags";
    std::optional<bool> isOpen;
    std::optional<bool> isVisible;
};

struct Master {
    static constexpr std::string_view kTag = "master";
    int number = 0;
};

struct Instantiate {
    static constexpr std::string_view kTag = "instantiate";
    Object object;
};

struct ClearObjects {
    static constexpr std::string_view kTag = "clear";
};

struct Call {
    static constexpr std::string_view kTag = "call";
    int objectId = 0;
    std::string name;
    std::vector<Value> arguments;
    int sender = 0;
};

// From the server.

struct Welcome {
    static constexpr std::string_view kTag = "welcome";
};

struct Pong {
    static constexpr std::string_view kTag = "pong";
};

/// The answer to a Create, Join or JoinRandom that failed.
struct Refused {
    static constexpr std::string_view kTag = "refused";
    RefusalCode code = RefusalCode::NotAllowed;
};

struct Joined {
    static constexpr std::string_view kTag = "joined";
    std::string name;
    bool isOpen = true;
    bool isVisible = true;
    int limit = 0;
    Properties properties;
    int number = 0;
    int master = 0;
    std::vector<Member> members;
    std::vector<Object> objects;
};

struct Left {
    static constexpr std::string_view kTag = "left";
};

struct MemberEntered {
    static constexpr std::string_view kTag = "entered";
    Member member;
};

struct MemberLeft {
    static constexpr std::string_view kTag = "memberLeft";
    int number = 0;
    int master = 0;
};

using ClientMessage = std::variant<Call, Ping, Hello, Create, Join, JoinRandom, Leave, MemberUpdate, RoomUpdate, Flags,
                                   Master, Instantiate, ClearObjects>;
using ServerMessage = std::variant<Call, Pong, Welcome, Refused, Joined, Left, MemberEntered, MemberLeft, MemberUpdate,
                                   RoomUpdate, Flags, Master, Instantiate, ClearObjects>;

std::string EncodeForServer(const ClientMessage& message);
std::string EncodeForClient(const ServerMessage& message);

/// Nothing for text that is no such message, or that writes a number with a fraction or an exponent: the protocol has
/// only whole numbers, and what it passes on goes no longer than it came.
std::optional<ClientMessage> DecodeFromClient(std::string_view text);
std::optional<ServerMessage> DecodeFromServer(std::string_view text);

/// A call from a client as the server passes it on, stamped with `sender`, without decoding and encoding it again.
/// Nothing when the text is not plainly a call: only keys of Call, each once, with whole numbers and strings of
/// printable ASCII. It returns text only for a call that DecodeFromClient reads, and that text decodes to the same
/// call with the sender replaced; everything else is left to the decoder.
std::optional<std::string> StampCall(std::string_view text, int sender);

/// Overwrites the keys in `changes` and keeps the rest.
void Merge(Properties& properties, const Properties& changes);

}  // namespace protocol::rooms

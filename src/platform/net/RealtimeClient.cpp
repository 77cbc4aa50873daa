/*
 * Turns the messages of a `RoomConnection` into a local copy of the room and into events for the
 * game. The connection's callbacks only queue work through `Post`, and `Receive` later applies it
 * according to `status`, ignoring what does not fit. Changes to properties, flags or the master
 * are only sent, and `room` follows when the server's message arrives, whereas objects are created
 * and cleared here at once.
 */
#include "platform/net/RealtimeClient.h"

#include "base/Texts.h"
#include "engine/scene/World.h"

namespace platform {

namespace wire = protocol::rooms;
using engine::DisconnectCause;
using engine::NetworkObject;
using engine::NetworkProperties;
using engine::RoomPlayer;

namespace {

// `AddObject` passes the owner on as it comes off the wire, so both sides must mean the room by
// the same number.
static_assert(NetworkObject::kOwnedByRoom == wire::kOwnedByRoom);

NetworkProperties FromWire(const wire::Properties& properties) {
    return {properties.begin(), properties.end()};
}

RoomPlayer FromWire(const wire::Member& member, int localNumber) {
    return {member.number, member.number == localNumber, base::ShowableName(member.nickname, ""),
            FromWire(member.properties)};
}

}  // namespace

RealtimeClient::RealtimeClient(RoomConnection::Regions regions, std::function<std::string()> loginToken)
    : regions(std::move(regions)),
      loginToken(std::move(loginToken)),
      channel(*this, wire::kRoomChannelId, "", NetworkObject::kOwnedByRoom) {}

bool RealtimeClient::Connect(const std::string& wantedRegion) {
    RoomConnection::Regions candidates = regions;
    // An empty `wantedRegion` keeps all regions, and the first to welcome us wins. With regions a
    // and b, asking for b leaves one candidate; asking for c leaves none, and `Connect` returns
    // false.
    std::erase_if(candidates, [&](const auto& each) { return !wantedRegion.empty() && each.first != wantedRegion; });
    if (status != Status::Disconnected || candidates.empty()) return false;

    status = Status::Connecting;
    room = {};
    const auto opened = [this](const std::string& answeringRegion) {
        Post([this, answeringRegion] {
            region = answeringRegion;
            status = Status::Ready;
            onConnected.Raise();
        });
    };
    const auto received = [this](wire::ServerMessage message) {
        Post([this, message = std::move(message)] { Receive(message); });
    };
    const auto ended = [this] {
        Post([this] {
            // Read before `EndConnection`, which sets the status to Disconnected and would hide
            // how far the connection had come.
            const auto cause = IsConnected() ? DisconnectCause::ConnectionLost : DisconnectCause::CouldNotConnect;
            EndConnection();
            onDisconnected.Raise(cause);
        });
    };
    connection.Open(std::move(candidates), loginToken(), {opened, received, ended});
    return true;
}

void RealtimeClient::Disconnect() {
    if (status == Status::Disconnected) return;
    EndConnection();
    // Posted without the serial check of `Post`, so that the event still comes if another
    // connection is opened and ended before it runs.
    engine::World::Current().Post(Guard([this] { onDisconnected.Raise(DisconnectCause::Requested); }));
}

bool RealtimeClient::CreateRoom(const std::string& name, const engine::RoomOptions& options) {
    return RequestEntry(wire::Create{.nickname = nickname,
                                     .name = name,
                                     .lobby = options.lobby,
                                     .isOpen = options.isOpen,
                                     .isVisible = options.isVisible,
                                     .limit = options.maxPlayers,
                                     .properties = options.properties},
                        onCreateRoomFailed);
}

bool RealtimeClient::JoinRoom(const std::string& name) {
    return RequestEntry(wire::Join{nickname, name}, onJoinRoomFailed);
}

bool RealtimeClient::JoinRandomRoom(const std::string& lobby, int maxPlayers, const std::string& filter) {
    return RequestEntry(wire::JoinRandom{nickname, lobby, maxPlayers, filter}, onJoinRandomFailed);
}

bool RealtimeClient::LeaveRoom() {
    if (!IsInRoom()) return false;
    status = Status::Leaving;
    // Dropped at once and without `onObjectDestroyed`. From here `Receive` heeds only `Left`, so
    // late room messages cannot bring objects back.
    objects.clear();
    connection.Ask(wire::Leave{});
    return true;
}

bool RealtimeClient::IsMaster() const {
    // Between `HandMasterTo` and the server's `Master` message this is false, so the outgoing
    // master can neither hand the role on twice nor create or clear objects for the room.
    return IsInRoom() && room.masterNumber == room.localNumber && !isHandingMasterOn;
}

bool RealtimeClient::HandMasterTo(int playerNumber) {
    if (!IsMaster() || playerNumber == room.localNumber || room.IndexOf(playerNumber) < 0) return false;
    isHandingMasterOn = true;
    connection.Send(wire::Master{playerNumber});
    return true;
}

void RealtimeClient::SetMyProperties(const NetworkProperties& changes) {
    SendInRoom(wire::MemberUpdate{.properties = changes});
}

void RealtimeClient::SetRoomProperties(const NetworkProperties& changes) {
    SendInRoom(wire::RoomUpdate{changes});
}

void RealtimeClient::SetRoomOpen(bool isOpen) {
    SendInRoom(wire::Flags{.isOpen = isOpen});
}

void RealtimeClient::SetRoomVisible(bool isVisible) {
    SendInRoom(wire::Flags{.isVisible = isVisible});
}

std::shared_ptr<NetworkObject> RealtimeClient::Instantiate(const std::string& templateName,
                                                           engine::Ownership ownership) {
    const bool isForRoom = ownership == engine::Ownership::Room;
    if (!(isForRoom ? IsMaster() : IsInRoom())) return nullptr;
    // Ids are made here without asking the server, from a range of each member's own. If
    // `kIdsPerMember` were 1000, member 3 would name its first two objects 3001 and 3002. The
    // ranges stay apart while a member creates fewer than `kIdsPerMember` objects in one room.
    const wire::Object description{.id = room.localNumber * wire::kIdsPerMember + ++objectsCreated,
                                   .templateName = templateName,
                                   .owner = isForRoom ? wire::kOwnedByRoom : room.localNumber};
    // Sent before `AddObject`, whose event may lead a listener to call the object: the server must
    // hear of the object before the call.
    connection.Send(wire::Instantiate{description});
    return AddObject(description);
}

void RealtimeClient::ClearObjects() {
    if (!IsMaster()) return;
    objects.clear();
    connection.Send(wire::ClearObjects{});
}

bool RealtimeClient::SendCall(const NetworkObject& object, const std::string& name,
                              const std::vector<engine::NetworkValue>& arguments) {
    // By address, since an object of an earlier room may have had the same id.
    const auto found = objects.find(object.Id());
    const bool isInRoom = &object == &channel || (found != objects.end() && found->second.get() == &object);
    if (!IsInRoom() || !isInRoom) return false;
    connection.Send(wire::Call{.objectId = object.Id(), .name = name, .arguments = arguments});
    return true;
}

void RealtimeClient::Post(engine::Action action) {
    // The serial is taken when the action is queued. One queued under serial 4 is dropped if
    // `EndConnection` has made it 5 by the time it runs, so a dead connection cannot disturb the
    // next.
    engine::World::Current().Post(Guard([this, serial = connectionSerial, action = std::move(action)] {
        if (serial == connectionSerial) action();
    }));
}

void RealtimeClient::EndConnection() {
    ++connectionSerial;
    status = Status::Disconnected;
    objects.clear();
    connection.Close();
}

bool RealtimeClient::RequestEntry(const wire::ClientMessage& request, FailureEvent& failure) {
    if (!IsReady()) return false;
    status = Status::Joining;
    // Remembered for `OnRefused`, which raises it, and for `OnJoined`, which tells by it whether
    // the room was created or joined.
    entryFailure = &failure;
    connection.Ask(request);
    return true;
}

void RealtimeClient::SendInRoom(const wire::ClientMessage& message) {
    if (IsInRoom()) connection.Send(message);
}

std::shared_ptr<NetworkObject> RealtimeClient::AddObject(const wire::Object& description) {
    auto object = std::make_shared<NetworkObject>(*this, description.id, description.templateName, description.owner);
    objects.insert_or_assign(description.id, object);
    onObjectCreated.Raise(object);
    return object;
}

void RealtimeClient::AnnounceMaster() {
    const int index = room.IndexOf(room.masterNumber);
    if (index >= 0) onMasterSwitched.Raise(RoomPlayer(room.players[index]));
}

// Any listener may leave or disconnect. So events carry copies, and a step that follows an event looks again.
void RealtimeClient::Receive(const wire::ServerMessage& message) {
    if (status == Status::InRoom) {
        std::visit([this](const auto& held) { Apply(held); }, message);
    } else if (status == Status::Joining) {
        if (const auto* refused = std::get_if<wire::Refused>(&message)) OnRefused(*refused);
        if (const auto* joined = std::get_if<wire::Joined>(&message)) OnJoined(*joined);
    } else if (status == Status::Leaving && std::holds_alternative<wire::Left>(message)) {
        status = Status::Ready;
        onRoomLeft.Raise();
    }
}

void RealtimeClient::OnRefused(const wire::Refused& refused) {
    // Set before the event, so that a listener can ask for another room straight away.
    status = Status::Ready;
    entryFailure->Raise(static_cast<engine::RoomError>(refused.code));
}

void RealtimeClient::OnJoined(const wire::Joined& joined) {
    room = {.name = joined.name,
            .isOpen = joined.isOpen,
            .isVisible = joined.isVisible,
            .maxPlayers = joined.limit,
            .properties = FromWire(joined.properties),
            .localNumber = joined.number,
            .masterNumber = joined.master};
    for (const wire::Member& member : joined.members) room.players.push_back(FromWire(member, joined.number));
    // Set once the room is filled in and before the first event, since listeners may read `Room()`
    // or send to it.
    status = Status::InRoom;
    isHandingMasterOn = false;
    objectsCreated = 0;

    if (entryFailure == &onCreateRoomFailed) onRoomCreated.Raise();
    if (IsInRoom()) onRoomJoined.Raise();
    for (const wire::Object& object : joined.objects) {
        // Checked for each object, because `AddObject` raises an event whose listener may leave.
        if (IsInRoom()) AddObject(object);
    }
}

void RealtimeClient::Apply(const wire::Call& call) {
    if (call.objectId == channel.Id()) return channel.Deliver(call.name, call.arguments, call.sender);
    const auto found = objects.find(call.objectId);
    if (found == objects.end()) return;
    // The call may clear `objects`, which could otherwise destroy the object while its `Deliver`
    // is running.
    const std::shared_ptr<NetworkObject> keptThroughTheCall = found->second;
    keptThroughTheCall->Deliver(call.name, call.arguments, call.sender);
}

void RealtimeClient::Apply(const wire::MemberEntered& entered) {
    const RoomPlayer player = FromWire(entered.member, room.localNumber);
    room.players.push_back(player);
    onPlayerEntered.Raise(player);
}

void RealtimeClient::Apply(const wire::MemberLeft& left) {
    const int index = room.IndexOf(left.number);
    if (index < 0) return;
    const RoomPlayer leaver = room.players[index];
    room.players.erase(room.players.begin() + index);
    // The leaver is already gone from `players` here. If 1 was master and the message names 2,
    // `exchange` stores 2 and returns 1, so the switch is announced; if it names 1 again, nothing
    // is raised.
    if (std::exchange(room.masterNumber, left.master) != left.master) AnnounceMaster();
    if (IsInRoom()) onPlayerLeft.Raise(leaver);

    // Walks a copy, since listeners may change `objects`. When `erase` returns 0, a listener has
    // already removed the object, perhaps by leaving, and no event follows. The copy keeps each
    // object alive for its event.
    for (const auto& [id, object] : std::map(objects)) {
        if (object->OwnerNumber() == leaver.number && objects.erase(id) > 0) onObjectDestroyed.Raise(*object);
    }
}

void RealtimeClient::Apply(const wire::MemberUpdate& update) {
    const int index = room.IndexOf(update.number);
    if (index < 0) return;
    wire::Merge(room.players[index].properties, update.properties);
    onPlayerPropertiesChanged.Raise(RoomPlayer(room.players[index]), FromWire(update.properties));
}

void RealtimeClient::Apply(const wire::RoomUpdate& update) {
    wire::Merge(room.properties, update.properties);
    onRoomPropertiesChanged.Raise(FromWire(update.properties));
}

void RealtimeClient::Apply(const wire::Flags& flags) {
    // An empty flag leaves the present value: `SetRoomOpen(false)` fills only `isOpen`, so
    // visibility stays as it was. No event is raised.
    room.isOpen = flags.isOpen.value_or(room.isOpen);
    room.isVisible = flags.isVisible.value_or(room.isVisible);
}

void RealtimeClient::Apply(const wire::Master& master) {
    // Any `Master` message ends a pending handover, whoever it names, and `IsMaster` goes by the
    // numbers again.
    isHandingMasterOn = false;
    room.masterNumber = master.number;
    AnnounceMaster();
}

}  // namespace platform

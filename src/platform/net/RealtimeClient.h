/*
 * Declares a client that goes from Disconnected through Connecting to Ready, then through Joining
 * to InRoom, and back through Leaving to Ready. Calls that send something check that status first,
 * and return a failure or do nothing when it does not fit. Inside a room, server messages reach
 * the matching `Apply` overload, which updates the mirrored state and raises the events.
 */
#pragma once

#include "engine/services/Realtime.h"
#include "platform/net/RoomConnection.h"

namespace platform {

/// The client of our room service. It mirrors the room from the server's messages, which it applies inside frames.
class RealtimeClient final : public engine::Realtime, private engine::Tracked {
public:
    RealtimeClient(RoomConnection::Regions regions, std::function<std::string()> loginToken);

    bool Connect(const std::string& wantedRegion) override;
    void Disconnect() override;
    Status CurrentStatus() const override { return status; }
    const std::string& Region() const override { return region; }
    void SetNickname(std::string name) override { nickname = std::move(name); }

    bool CreateRoom(const std::string& name, const engine::RoomOptions& options) override;
    bool JoinRoom(const std::string& name) override;
    bool JoinRandomRoom(const std::string& lobby, int maxPlayers, const std::string& filter) override;
    bool LeaveRoom() override;

    const engine::RoomState& Room() const override { return room; }
    bool IsMaster() const override;
    bool HandMasterTo(int playerNumber) override;

    void SetMyProperties(const engine::NetworkProperties& changes) override;
    void SetRoomProperties(const engine::NetworkProperties& changes) override;
    void SetRoomOpen(bool isOpen) override;
    void SetRoomVisible(bool isVisible) override;

    engine::NetworkObject& RoomChannel() override { return channel; }
    std::shared_ptr<engine::NetworkObject> Instantiate(const std::string& templateName,
                                                       engine::Ownership ownership) override;
    void ClearObjects() override;

private:
    using FailureEvent = engine::Event<engine::RoomError>;

    bool SendCall(const engine::NetworkObject& object, const std::string& name,
                  const std::vector<engine::NetworkValue>& arguments) override;

    /// Runs `action` in the next frame, unless the present connection has ended by then.
    void Post(engine::Action action);
    void EndConnection();
    bool RequestEntry(const protocol::rooms::ClientMessage& request, FailureEvent& failure);
    void SendInRoom(const protocol::rooms::ClientMessage& message);
    std::shared_ptr<engine::NetworkObject> AddObject(const protocol::rooms::Object& description);
    void AnnounceMaster();

    void Receive(const protocol::rooms::ServerMessage& message);
    void OnRefused(const protocol::rooms::Refused& refused);
    void OnJoined(const protocol::rooms::Joined& joined);

    /// What happens inside the room.
    void Apply(const protocol::rooms::Call& call);
    void Apply(const protocol::rooms::MemberEntered& entered);
    void Apply(const protocol::rooms::MemberLeft& left);
    void Apply(const protocol::rooms::MemberUpdate& update);
    void Apply(const protocol::rooms::RoomUpdate& update);
    void Apply(const protocol::rooms::Flags& flags);
    void Apply(const protocol::rooms::Master& master);
    void Apply(const protocol::rooms::Instantiate& instantiate) { AddObject(instantiate.object); }
    // Raises no `onObjectDestroyed`, unlike the departure of an owner.
    void Apply(const protocol::rooms::ClearObjects&) { objects.clear(); }
    // Takes the messages that need nothing done inside a room. The exact overloads win over this
    // template, so a message type without its own overload is passed over silently instead of
    // failing to compile.
    void Apply(const auto&) {}

    const RoomConnection::Regions regions;
    // Asked anew at each `Connect`, so a connection starts with the token of the present login.
    const std::function<std::string()> loginToken;
    RoomConnection connection;
    int connectionSerial = 0;
    Status status = Status::Disconnected;
    std::string region;
    // Sent with each request for a room, so a change takes effect at the next entry.
    std::string nickname;
    /// The event that answers the open request for a room, should it fail.
    FailureEvent* entryFailure = nullptr;

    // Keeps its last contents after leaving or disconnecting, until the next `Connect` or
    // `OnJoined` overwrites it.
    engine::RoomState room;
    bool isHandingMasterOn = false;
    // One object for all rooms, with a fixed id, and not kept in `objects`.
    engine::NetworkObject channel;
    // By id. The game may hold an object longer than this map does; `SendCall` then refuses it.
    std::map<int, std::shared_ptr<engine::NetworkObject>> objects;
    int objectsCreated = 0;
};

}  // namespace platform

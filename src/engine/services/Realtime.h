#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/objects/Event.h"
#include "engine/services/NetworkObject.h"

namespace engine {

class NetworkProperties : public std::map<std::string, NetworkValue> {
public:
    using map::map;

    /// 0 and the empty text stand in for a key that is absent or of the other type.
    int Int(const std::string& key) const;
    std::string Text(const std::string& key) const;
};

struct RoomPlayer {
    /// From 1; one who comes back has a new number and no properties. A number is given again only once nobody who may
    /// still come back holds it, and no object of the room is numbered from it.
    int number = 0;
    bool isLocal = false;
    std::string nickname;
    NetworkProperties properties;
};

struct RoomOptions {
    /// Empty for the default lobby.
    std::string lobby;
    bool isOpen = true;
    /// Whether a random join can find it. A join by name always can.
    bool isVisible = true;
    /// 0 for no limit.
    int maxPlayers = 0;
    /// A lobby filter sees the integers "C0" to "C4".
    NetworkProperties properties;
};

struct RoomState {
    std::string name;
    bool isOpen = true;
    bool isVisible = true;
    int maxPlayers = 0;
    NetworkProperties properties;
    /// In the order in which they came into the room, which every member sees alike. It is the order of their numbers
    /// until a room that many have come and gone through gives its numbers out again from the lowest.
    std::vector<RoomPlayer> players;
    int localNumber = 0;
    int masterNumber = 0;

    int PlayerCount() const { return static_cast<int>(players.size()); }
    /// The place in `players`, or -1.
    int IndexOf(int number) const;
    /// The number of the player who follows this one in the room's order, going round; 0 when there is nobody else.
    int NextAfter(int number) const;
};

enum class RoomError {
    NotAllowed = 32736,
    /// The room has not yet noticed that this user's last connection is gone. Try again shortly.
    StillMember = 32746,
    Missing = 32758,
    NoMatch = 32760,
    /// Also for anyone who was not in the room when its property "ra" was first set.
    Closed = 32764,
    Full = 32765,
    NameTaken = 32766,
};

enum class DisconnectCause { Requested, CouldNotConnect, ConnectionLost };

enum class Ownership { Mine, Room };

/// The room service, for the player who is logged in to the backend: `Service<Realtime>()`.
///
///     Connect -> onConnected -> JoinRandomRoom -> onJoinRandomFailed -> CreateRoom -> onRoomCreated, onRoomJoined
///
/// Events are raised at the start of a frame, never inside a request (but see Instantiate and NetworkObject::Call),
/// and every member sees what the others do in the same order. Requests are on the wire when they return, so there
/// is nothing to flush. One that is out of place does nothing, and returns false if it returns a bool. The connection
/// lasts through scene loads and time scale 0, but ends after 10 s of silence or of the application's pause.
class Realtime {
public:
    enum class Status { Disconnected, Connecting, Ready, Joining, InRoom, Leaving };

    virtual ~Realtime() = default;

    /// An empty region takes the one that answers first. False unless disconnected and the region is known.
    virtual bool Connect(const std::string& region) = 0;
    /// Leaves the room too. The status changes at once and nothing more is heard of this connection, except for
    /// onDisconnected in the next frame, even if Connect has been called again by then.
    virtual void Disconnect() = 0;
    virtual Status CurrentStatus() const = 0;
    /// Of the present or the last connection.
    virtual const std::string& Region() const = 0;
    /// Holds from the next room entered.
    virtual void SetNickname(std::string nickname) = 0;

    /// These three need IsReady. The service names a room whose name is empty. A name made of two social ids is for
    /// those two friends alone.
    virtual bool CreateRoom(const std::string& name, const RoomOptions& options) = 0;
    virtual bool JoinRoom(const std::string& name) = 0;
    /// `filter` is made of C0 to C4, integers, =, <, >, AND, OR and brackets.
    virtual bool JoinRandomRoom(const std::string& lobby, int maxPlayers, const std::string& filter) = 0;
    /// Nothing more is heard of the room, except for onRoomLeft.
    virtual bool LeaveRoom() = 0;

    /// After leaving or disconnecting it stays as last known, until the next Connect or room.
    virtual const RoomState& Room() const = 0;
    /// At first the creator, and when the master leaves, the lowest remaining number. False outside a room.
    virtual bool IsMaster() const = 0;
    /// This client stops being master at once. Until onMasterSwitched tells the new one, nobody acts as master.
    virtual bool HandMasterTo(int playerNumber) = 0;

    /// These four show in Room(), here too, when the server has passed them round. The keys given are written
    /// together and the others stay. Only the master may write the room's "ra".
    virtual void SetMyProperties(const NetworkProperties& changes) = 0;
    virtual void SetRoomProperties(const NetworkProperties& changes) = 0;
    virtual void SetRoomOpen(bool isOpen) = 0;
    virtual void SetRoomVisible(bool isVisible) = 0;

    /// For calls that concern the whole room. It and its handlers last from room to room.
    virtual NetworkObject& RoomChannel() = 0;
    /// Raises onObjectCreated here before it returns, then on the others, and on whoever joins later. Only the master
    /// may create for the room; null when refused. The server drops a client that gives one owner more than 16.
    virtual std::shared_ptr<NetworkObject> Instantiate(const std::string& templateName, Ownership ownership) = 0;
    /// For the master to call as a rematch begins: every client and the server forget all objects. There is no
    /// onObjectDestroyed, here or when this client leaves the room, as the scene load that follows removes them.
    virtual void ClearObjects() = 0;

    bool IsConnected() const { return CurrentStatus() > Status::Connecting; }
    bool IsReady() const { return CurrentStatus() == Status::Ready; }
    bool IsInRoom() const { return CurrentStatus() == Status::InRoom; }

    Event<> onConnected;
    /// Exactly once for every Connect that returned true. A request still open then gets no other answer.
    Event<DisconnectCause> onDisconnected;

    /// Followed by onRoomJoined.
    Event<> onRoomCreated;
    /// Room() is complete, with no change events for what was already there. onObjectCreated follows for each object.
    Event<> onRoomJoined;
    Event<RoomError> onCreateRoomFailed;
    Event<RoomError> onJoinRoomFailed;
    Event<RoomError> onJoinRandomFailed;
    /// The client is ready again.
    Event<> onRoomLeft;

    Event<const RoomPlayer&> onPlayerEntered;
    /// The player is out of Room() and the master is settled. The leaver's objects are destroyed after this.
    Event<const RoomPlayer&> onPlayerLeft;
    Event<const RoomPlayer&> onMasterSwitched;
    /// These two carry only the keys written, and reach the writer too.
    Event<const RoomPlayer&, const NetworkProperties&> onPlayerPropertiesChanged;
    Event<const NetworkProperties&> onRoomPropertiesChanged;

    /// Build what the template names and register its handlers here: its first call may be the very next event. The
    /// name comes from a peer, so ignore one that is unknown.
    Event<const std::shared_ptr<NetworkObject>&> onObjectCreated;
    Event<const NetworkObject&> onObjectDestroyed;

private:
    friend class NetworkObject;

    /// To the other members. False when the object is not in the room.
    virtual bool SendCall(const NetworkObject& object, const std::string& name,
                          const std::vector<NetworkValue>& arguments) = 0;
};

}  // namespace engine

#pragma once

#include <map>
#include <string>

#include "engine/objects/Event.h"

namespace engine {

/// A socket.io client for the friends server, logged in as the backend's player: `Service<FriendsSocket>()`.
///
///     socket.On("onFriendOnline").Add(this, &Presence::OnFriendOnline);  // void OnFriendOnline(const std::string&
///     json) socket.Emit("addUser", base::ToJson(registration));
///
/// It never connects by itself. Besides the server's events it raises, with an empty payload: "connect" for the first
/// connection and for every later one, "disconnect", "connect_error", "connect_timeout", "reconnecting" before each
/// new attempt and "reconnect" after one that worked. Events are raised at the start of a frame.
class FriendsSocket {
public:
    using Listeners = Event<const std::string&>;

    virtual ~FriendsSocket() = default;

    /// Keeps the connection up, through any number of drops, until Close. Does nothing when that is already so.
    virtual void Connect() = 0;
    /// Says goodbye without waiting. Nothing more is heard, and what was waiting to be sent is discarded.
    virtual void Close() = 0;
    /// Whether the connection is wanted: true from Connect to Close, up or not.
    virtual bool IsConnected() const = 0;

    /// While the connection is wanted but down, the last few are kept and sent after the listeners of "connect" ran.
    virtual void Emit(const std::string& event, const std::string& json) = 0;

    /// Listeners get the event's first argument as JSON text.
    Listeners& On(const std::string& event) { return listeners[event]; }

protected:
    void Raise(const std::string& event, const std::string& json = {}) const {
        if (const auto found = listeners.find(event); found != listeners.end()) found->second.Raise(json);
    }

private:
    std::map<std::string, Listeners> listeners;
};

}  // namespace engine

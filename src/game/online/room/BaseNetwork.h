#pragma once

#include "game/Game.h"

namespace game::online {

/// How the screens and the match controller reach other players.
class BaseNetwork : public Component {
public:
    /// True when a room has been entered and false when the attempt failed. Someone who waits alone in a room hears
    /// false after that if the connection is lost. Backing out is never reported.
    using EntryCallback = std::function<void(bool)>;

    using Component::Component;

    virtual void OnNetworkSet() {}

    // Each of these begins an attempt to enter a room for the match that `GameManager` is set up for.
    virtual void CreateOrJoinGame(EntryCallback onEntry) { BeginAttempt(std::move(onEntry)); }
    virtual void CreateGameForPlayWithFriend(const std::string& /*roomName*/, EntryCallback onEntry) {
        BeginAttempt(std::move(onEntry));
    }
    virtual void JoinGameForPlayWithFriend(const std::string& /*roomName*/, EntryCallback onEntry) {
        BeginAttempt(std::move(onEntry));
    }
    virtual void CreateGameForPrivateRoom(EntryCallback onEntry) { BeginAttempt(std::move(onEntry)); }
    virtual void JoinGameForPrivateRoom(EntryCallback onEntry) { BeginAttempt(std::move(onEntry)); }
    /// Returns to the saved room. The gameplay scene is loaded already.
    virtual void RejoinGame(EntryCallback onEntry) { BeginAttempt(std::move(onEntry)); }

    virtual void OnPlayAgain() {}
    virtual void OnSendChat(int /*chatIndex*/, int /*playerId*/) {}
    virtual void OnBackToHome() {}
    virtual void OnBackWhileFinding() { isJoining = false; }

    /// From the start of an attempt until its match starts, it fails or the player backs out.
    bool isJoining = false;

protected:
    virtual void OnReadyToLoadGameplayScene() {}
    virtual void OnReadyToStartGame() {}
    virtual void OnReadyToRejoinGame() {}

    virtual void RaiseOnEnterToLobby(bool isSuccess) {
        if (!isSuccess) isJoining = false;
        Call(onEnterToLobby, isSuccess);
    }

private:
    void BeginAttempt(EntryCallback onEntry) {
        isJoining = true;
        onEnterToLobby = std::move(onEntry);
    }

    EntryCallback onEnterToLobby;
};

}  // namespace game::online

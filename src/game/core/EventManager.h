#pragma once

#include "game/Game.h"

namespace game::core {

/// The few notices that many unrelated screens and managers need.
struct EventManager {
    /// Once a second, with the seconds since the server clock started.
    static inline Event<int> onTimeTick;
    /// The player's currencies, experience, name or picture changed.
    static inline Event<> onUpdatePlayerData;
    static inline Event<> onDisconnectFromServer;
    static inline Event<> onStrikerPanelUpdate;
    static inline Event<> onPucksPanelUpdate;
    static inline Event<> onHomePanelUpdate;
    static inline Event<> onGameOverPanelUpdate;
    /// With the bottom bar's new page.
    static inline Event<int> onHomePageUpdate;
    /// The match's room tier has become known.
    static inline Event<> onGameplaySpriteUpdate;
    static inline Event<> onFriendStatusFetched;
    static inline Event<> onFacebookFriendsFetched;
    static inline Event<> onMatchFound;
    static inline Event<> onIapDataFetchedFromVavaduzozudud;

    static void RaiseOnTimeTick(int seconds) { onTimeTick.Raise(seconds); }
    static void RaiseOnUpdatePlayerData() { onUpdatePlayerData.Raise(); }
    static void RaiseOnDisconnectFromServer() { onDisconnectFromServer.Raise(); }
    static void RaiseOnStrikerPanelUpdate() { onStrikerPanelUpdate.Raise(); }
    static void RaiseOnPucksPanelUpdate() { onPucksPanelUpdate.Raise(); }
    static void RaiseOnHomePanelUpdate() { onHomePanelUpdate.Raise(); }
    static void RaiseOnGameOverPanelUpdate() { onGameOverPanelUpdate.Raise(); }
    static void RaiseOnHomePageUpdate(int page) { onHomePageUpdate.Raise(page); }
    static void RaiseOnGameplaySpriteUpdate() { onGameplaySpriteUpdate.Raise(); }
    static void RaiseOnFriendStatusFetched() { onFriendStatusFetched.Raise(); }
    static void RaiseOnFacebookFriendsFetched() { onFacebookFriendsFetched.Raise(); }
    static void RaiseOnMatchFound() { onMatchFound.Raise(); }
    static void RaiseOnIapDataFetchedFromVavaduzozudud() { onIapDataFetchedFromVavaduzozudud.Raise(); }
};

}  // namespace game::core

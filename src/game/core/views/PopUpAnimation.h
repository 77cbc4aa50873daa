#pragma once

#include "game/Game.h"

namespace game::core {

/// How a popup's content comes and goes. Positions are offsets from its place in the layout.
struct PopUpMotion {
    Vec2 objectContentDefaultPos{0};
    Vec2 objectCenterPos{0};
    Vec2 objectContentHidePos{0};
    float animationTime = 0.22f;
    float startDelay = 0;
    Curve curveMovement = ease::Out();
    Curve curveScale{{0, 0.85f}, {0.3f, 0.97f}, {0.6f, 1.025f}, {0.8f, 1.015f}, {1, 1}};
    Curve curveAlpha{{0, 0}, {0.6f, 1}};
    bool canBeBack = true;

    /// Slides in from `offset` and back out to it, without scaling.
    static PopUpMotion Slide(Vec2 offset, bool canBeBack);
};

/// The shared popup tween, on a popup's root. It moves the item named "objectContent", fades the one named "dimmer" if
/// there is one, and plays whenever the object is switched on.
class PopUpAnimation : public Component {
public:
    /// Set while any popup is open. Screens leave the back key alone while it is set.
    static inline PerRun<bool> isPanelOn;
    /// Whether any popup is open now, whatever else has set or cleared the flag.
    static bool IsAnyOpen() { return openCount > 0; }

    explicit PopUpAnimation(GameObject& object, PopUpMotion motion = {});

    /// Does nothing unless the popup is closed.
    void ShowView();
    /// Plays the tween backwards, then switches the object off.
    void HideView();
    bool IsClosing() const { return isHideViewCall && gameObject.IsActive(); }
    /// Turns a closing popup round, so that it opens again.
    void CancelHide();

    /// Runs once, when the next show tween completes.
    void RegisterAction(Action action) { actionToCall = std::move(action); }
    void CallAction() { Call(std::exchange(actionToCall, {})); }

    /// Whether the back key hides this popup.
    bool canBeBack;

private:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    Routine Show();
    Routine Hide();
    void Pose(Vec2 awayPosition, float progress);

    /// The popups whose objects are switched on. A popup that closes under another leaves the flag set.
    static inline PerRun<int> openCount;

    PopUpMotion motion;
    CanvasGroup objectContent{Find("objectContent")};
    CanvasGroup dimmer;
    Action actionToCall;
    bool isShowViewCall = false;
    bool isHideViewCall = false;
};

}  // namespace game::core

#pragma once

#include "game/Game.h"

namespace game::screens {

/// The ring around a portrait that runs down with the turn's time, and blinks through the last quarter.
class TurnIndicator : public Component {
public:
    static constexpr Color kRunningColor = Color::Hex(0x7FD63C);
    static constexpr float kLowShare = 0.25f;

    using Component::Component;

    void ShowView();
    /// Runs the ring down and fades it out.
    void HideView();
    void SetFill(float share) const { turnIndicatorImage.SetFill(share); }

private:
    void Update() override;
    Routine Hide();

    Image turnIndicatorImage{gameObject};
    RoutineHandle hiding;
    float tempTimer = 0;
};

}  // namespace game::screens

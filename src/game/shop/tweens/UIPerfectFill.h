#pragma once

#include "game/Game.h"

namespace game::shop {

/// A bar that fills from the left and keeps its rounded ends. Its object is a Bar item.
class UIPerfectFill : public Component {
public:
    using Component::Component;

    /// Shares outside 0 to 1 leave the bar empty or full.
    void Fill(float share) const { bar.SetFill(share); }
    float GetFill() const { return bar.GetFill(); }

private:
    Image bar{gameObject};
};

}  // namespace game::shop

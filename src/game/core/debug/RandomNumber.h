#pragma once

#include "game/Game.h"

namespace game::core {

/// For trying out shuffles by eye: the space bar shuffles `filledList` in place.
class RandomNumber : public Component {
public:
    using Component::Component;

    /// Moves every entry of `filledList` to `emptyList`, in random order.
    void Generate();

    std::vector<int> filledList;
    std::vector<int> emptyList;

private:
    void Update() override;
    int DrawIndex() const { return Random::Range(0, static_cast<int>(filledList.size())); }
};

}  // namespace game::core

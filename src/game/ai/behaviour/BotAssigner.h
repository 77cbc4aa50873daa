#pragma once

#include "game/Game.h"

namespace game::ai {

struct BaseBehaviourProfile;

/// For trying a profile out: while `bot` is set, it plays at every difficulty.
class BotAssigner final : public Component {
public:
    static inline Ref<BotAssigner> Instance;

    using Component::Component;

    const BaseBehaviourProfile* bot = nullptr;

private:
    void Awake() override { Instance = this; }
};

}  // namespace game::ai

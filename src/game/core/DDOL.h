#pragma once

#include "game/Game.h"

namespace game::core {

/// A root that outlives scene loads, once per object name. The copy that comes with every later load of its scene
/// destroys itself before it has built anything.
class DDOL : public Component {
public:
    /// `populate` adds the children, switched off; the root switches them on from first to last.
    DDOL(GameObject& object, void (*populate)(GameObject&)) : Component(object), populate(populate) {}

private:
    void Awake() override;

    static inline PerRun<std::vector<std::string>> objs;
    void (*populate)(GameObject&);
};

}  // namespace game::core

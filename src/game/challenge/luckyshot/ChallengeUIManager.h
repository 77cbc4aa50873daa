#pragma once

#include "game/Game.h"

namespace game::challenge {

class ChallengeSceneMainView;
class LuckyShotView;

/// The challenge scene's screens. While it exists, a pack bought counts as bought in the scene.
class ChallengeUIManager final : public Component {
public:
    static inline Ref<ChallengeUIManager> Instance;

    explicit ChallengeUIManager(GameObject& object);

    Ref<ChallengeSceneMainView> panelChallengeSceneMainView;
    Ref<LuckyShotView> panelLuckyShotView;

private:
    void Awake() override { Instance = this; }
};

}  // namespace game::challenge

#pragma once

#include "engine/render/ParticleSystem.h"
#include "game/Game.h"

namespace game::shop {

/// A burst of coins that are pulled one by one onto a ring, rest there and are drawn into an end point.
/// Its object is a SpriteLayer item.
class ParticleCoinEffect : public Component {
public:
    struct Settings {
        Ref<GameObject> midPoint;
        Ref<GameObject> endPoint;
        float circleRadius = 170;
        /// How far each coordinate of a place on the ring is pulled towards its centre.
        float edgeBorder = 20;
        /// The seconds of the pull to the ring, and of that to the end point.
        float inSpeed = 0.45f;
        float outSpeed = 0.5f;
        /// The seconds between the starts of two coins.
        float waitTime = 0.03f;
        float particleStopTime = 0.2f;
        Curve inCurve = ease::Out();
        Curve outCurve = ease::In();
        Gradient gradient{{0, kWhite}};
        int maxCoins = 20;
    };

    ParticleCoinEffect(GameObject& object, Settings initial);

    void MoveParticle();
    /// The offset from the ring's centre for a direction of length 1.
    Vec2 Border(Vec2 direction) const;

private:
    Routine Wait();
    Routine MoveParticle(size_t index);

    Settings settings;
    Ref<ParticleSystem> particleSys;
    size_t arrived = 0;
};

}  // namespace game::shop

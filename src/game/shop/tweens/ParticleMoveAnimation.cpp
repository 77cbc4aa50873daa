#include "game/shop/tweens/ParticleMoveAnimation.h"

#include "engine/render/ParticleSystem.h"

namespace game::shop {
namespace {

constexpr size_t kMaxSteered = 50;
constexpr float kArrivalDistance = 0.1f;

}  // namespace

void ParticleMoveAnimation::SetVectorFromTransform() {
    if (targetPos) {
        target = targetPos->Position();
    } else {
        Log::Error("Assign Target First!");
    }
}

void ParticleMoveAnimation::Update() {
    const auto particles = Ref<ParticleSystem>(gameObject.Get<ParticleSystem>())->Particles();
    if (particles.empty()) return;
    if (targetPos) target = targetPos->Position();
    const Vec2 finalPos = gameObject.InverseTransformPoint(target + targetPosOffset);
    for (auto& particle : particles.first(std::min(particles.size(), kMaxSteered))) {
        // A particle keeps a velocity of its own, which would carry it off again before the next frame's test.
        particle.position = MoveTowards(particle.position, finalPos, Time::DeltaTime() * speed);
        if (Distance(particle.position, finalPos) <= kArrivalDistance) particle.remainingLifetime = 0;
    }
}

}  // namespace game::shop

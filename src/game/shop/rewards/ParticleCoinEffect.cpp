/*
 * Lets a particle system emit motionless coins and then steers each of them with a routine of its
 * own. MoveParticle() restarts the burst, Wait starts one routine per coin at intervals, and each
 * routine adds itself to the shared arrived count when it is done. Wait clears the system once
 * that count is full.
 */
#include "game/shop/rewards/ParticleCoinEffect.h"

#include "game/core/SoundManager.h"

namespace game::shop {
namespace {

// The routines address the coins by position in the system, so none may die before all have arrived.
constexpr float kLifetime = 3600;

ParticleSettings Coins(int count) {
    return {.sprite = "icons/coin",
            .burst = count,
            .lifetime = Vec2(kLifetime),
            .size = {56, 76},
            .speed = Vec2(0),
            .area = Vec2(24),
            .alphaOverLife = {{0, 1}}};
}

}  // namespace

ParticleCoinEffect::ParticleCoinEffect(GameObject& object, Settings initial)
    : Component(object),
      settings(std::move(initial)),
      particleSys(object.Add<ParticleSystem>(Coins(settings.maxCoins))) {}

void ParticleCoinEffect::MoveParticle() {
    // Routines of an earlier burst would go on moving the new coins by index and raise the arrived
    // count, so they end before both are reset.
    StopAllCoroutines();
    arrived = 0;
    particleSys->Clear();
    particleSys->Play();
    core::SoundManager::PlayUICoinDroppingSound();
    StartCoroutine(Wait());
}

// With a radius of 170 and an edge of 20, the direction (1, 0) gives (150, 0) and (-1, 0) gives
// (-150, 0).
Vec2 ParticleCoinEffect::Border(Vec2 direction) const {
    const auto pulledIn = [this](float coordinate) {
        if (coordinate < 0) coordinate += settings.edgeBorder;
        return coordinate > 0 ? coordinate - settings.edgeBorder : coordinate;
    };
    const Vec2 onRing = direction * settings.circleRadius;
    return {pulledIn(onRing.x), pulledIn(onRing.y)};
}

Routine ParticleCoinEffect::Wait() {
    co_await EndOfFrame();
    const size_t count = particleSys->Particles().size();
    for (size_t index = 0; index < count; ++index) {
        StartCoroutine(MoveParticle(index));
        co_await Seconds(settings.waitTime);
    }
    // With no coins this holds at once.
    co_await Until([&] { return arrived == count; });
    particleSys->Clear();
}

Routine ParticleCoinEffect::MoveParticle(size_t index) {
    // Looked up anew at every use, so no reference into the particle list is held across a wait.
    const auto coin = [&]() -> ParticleSystem::Particle& { return particleSys->Particles()[index]; };
    const Vec2 start = coin().position;
    const Vec2 ring =
        gameObject.InverseTransformPoint(settings.midPoint->Position() + Border(UnitVector(Random::Range(0.f, 360.f))));

    co_await Tween(settings.inSpeed, [&](float progress) {
        coin().position = LerpUnclamped(start, ring, settings.inCurve.Evaluate(progress));
        coin().color = settings.gradient.Evaluate(progress);
    });
    co_await Seconds(settings.particleStopTime);
    co_await Tween(settings.outSpeed, [&](float progress) {
        // Read every frame, so the coin follows an end point that moves; the place on the ring
        // stays as chosen at the start.
        const Vec2 end = gameObject.InverseTransformPoint(settings.endPoint->Position());
        coin().position = LerpUnclamped(ring, end, settings.outCurve.Evaluate(progress));
        coin().color = settings.gradient.Evaluate(1 - progress);
    });
    // An arrived coin is hidden and not removed, which keeps the other coins' indices valid.
    coin().size = 0;
    ++arrived;
}

}  // namespace game::shop

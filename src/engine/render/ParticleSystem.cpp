/*
 * Simulates short-lived sprites in the object's own space and turns them into quads. `Play` and
 * `Update` create particles through `Emit`; `Update` then moves and ages them and drops the
 * expired ones. On the board, cameras fetch the quads through `AppendQuads`; on a canvas item, the
 * system subscribes to `onDraw` and hands them to its item itself.
 */
#include "engine/render/ParticleSystem.h"

#include "engine/scene/World.h"
#include "engine/ui/Stage.h"

namespace engine {
namespace {

constexpr size_t kMaxParticles = 256;

}  // namespace

ParticleSystem::ParticleSystem(GameObject& object, ParticleSettings initial)
    : Renderer(object), settings(std::move(initial)) {
    static unsigned systemsMade = 0;
    // The count gives each system its own seed; otherwise systems with equal settings would draw
    // identical bursts.
    generator.seed(++systemsMade * 2654435761u);
    sortingOrder = settings.sortingOrder;
}

void ParticleSystem::Play() {
    if (!IsActiveAndEnabled()) return;
    // A system with a burst but no rate never counts as emitting, so `IsPlaying` ends with its
    // last particle.
    isEmitting = settings.rate > 0;
    emittedFor = 0;
    Emit(settings.burst);
}

float ParticleSystem::Draw(Vec2 range) {
    return Lerp(range.x, range.y, std::generate_canonical<float, 24>(generator));
}

void ParticleSystem::Emit(int count) {
    for (; count > 0 && particles.size() < kMaxParticles; --count) {
        const float lifetime = Draw(settings.lifetime);
        // The root spreads births evenly over the ellipse: a draw of 0.25 lands at half the
        // radius, which encloses a quarter of the area. Without it they would crowd the middle.
        particles.push_back({.position = UnitVector(Draw({0, 360})) * std::sqrt(Draw({0, 1})) * settings.area,
                             .velocity = UnitVector(Draw(settings.direction)) * Draw(settings.speed),
                             .color = settings.colors.at(generator() % settings.colors.size()),
                             .size = Draw(settings.size),
                             .rotation = settings.spin == Vec2(0) ? 0 : Draw({0, 360}),
                             .spin = Draw(settings.spin),
                             .lifetime = lifetime,
                             .remainingLifetime = lifetime});
    }
}

void ParticleSystem::OnEnable() {
    // A canvas system stays out of the world's renderers, or cameras would draw it too.
    if (gameObject.HasItem()) {
        World::Current().onDraw.Add(this, &ParticleSystem::DrawOnCanvas);
    } else {
        Renderer::OnEnable();
    }
    if (settings.playOnEnable) Play();
}

void ParticleSystem::OnDisable() {
    Renderer::OnDisable();
    World::Current().onDraw.Remove(this, &ParticleSystem::DrawOnCanvas);
    Stop();
    Clear();
    // Must follow `Clear`: drawing the empty list wipes the last picture from the item.
    if (gameObject.HasItem()) DrawOnCanvas();
}

void ParticleSystem::Update() {
    const float delta = Time::DeltaTime();
    if (isEmitting) {
        // Carries the fraction of a particle between frames: at 45 per second and 60 frames per
        // second, 0.75 is owed, then 1.5, which emits one and keeps 0.5. What `Emit` refuses at
        // the cap is not owed again.
        owed += settings.rate * delta;
        Emit(static_cast<int>(owed));
        owed -= std::floor(owed);
        emittedFor += delta;
        isEmitting = settings.loop || emittedFor < settings.duration;
    }
    for (Particle& particle : particles) {
        // The clamp stops a strong drag from reversing the motion: a drag of 5 over 0.25 seconds
        // would give a factor of -0.25, and gives 0.
        particle.velocity = (particle.velocity + settings.gravity * delta) * Clamp01(1 - settings.drag * delta);
        particle.position += particle.velocity * delta;
        particle.rotation += particle.spin * delta;
        particle.remainingLifetime -= delta;
    }
    std::erase_if(particles, [](const Particle& particle) { return particle.remainingLifetime <= 0; });
}

void ParticleSystem::AppendQuads(std::vector<Quad>& quads) const {
    for (const Particle& particle : particles) {
        const float age = 1 - particle.remainingLifetime / particle.lifetime;
        const Vec2 right = UnitVector(particle.rotation) * particle.size * settings.sizeOverLife.Evaluate(age);
        quads.push_back(
            {.sprite = settings.sprite,
             .color = particle.color.WithAlpha(particle.color.a * settings.alphaOverLife.Evaluate(age)),
             .center = gameObject.HasItem() ? particle.position : gameObject.TransformPoint(particle.position),
             .right = right,
             .up = {-right.y, right.x},
             .rasterSize = Vec2(settings.size.y)});
    }
}

void ParticleSystem::DrawOnCanvas() {
    canvasQuads.clear();
    AppendQuads(canvasQuads);
    gameObject.Item().Draw(canvasQuads);
}

}  // namespace engine

#pragma once

#include <random>
#include <span>
#include <vector>

#include "engine/math/Curve.h"
#include "engine/render/Renderer.h"

namespace engine {

/// Lengths are canvas points on a canvas item and world units on the board. A `Vec2` here is a (min, max) range.
struct ParticleSettings {
    Sprite sprite = "effects/sparkle";
    /// Each particle takes one of these.
    std::vector<Color> colors{kWhite};
    /// Emitted at once by `Play`.
    int burst = 0;
    /// Emitted per second, for `duration` seconds or, with `loop`, until `Stop`.
    float rate = 0;
    float duration = 1;
    bool loop = false;
    bool playOnEnable = false;
    Vec2 lifetime{0.6f, 1};
    Vec2 size{24, 40};
    Vec2 speed{100, 300};
    /// Degrees, counter-clockwise from the x axis.
    Vec2 direction{0, 360};
    Vec2 spin{0, 0};
    /// The half width and half height of the ellipse in which particles are born.
    Vec2 area{0, 0};
    /// An acceleration, not a range.
    Vec2 gravity{0, 0};
    /// The share of its speed that a particle loses per second.
    float drag = 0;
    Curve sizeOverLife{{0, 1}};
    Curve alphaOverLife{{0.6f, 1}, {1, 0}};
    int sortingOrder = 0;
};

/// Small sprites that fly, fade and die. On the canvas its object must be a SpriteLayer item.
class ParticleSystem final : public Renderer {
public:
    struct Particle {
        /// Relative to the system's object.
        Vec2 position;
        Vec2 velocity;
        Color color;
        float size;
        float rotation;
        float spin;
        float lifetime;
        float remainingLifetime;
    };

    ParticleSystem(GameObject& object, ParticleSettings settings);

    void Play();
    /// Ends the emission; what is in the air lives on.
    void Stop() { isEmitting = false; }
    void Clear() { particles.clear(); }
    void Emit(int count);
    bool IsPlaying() const { return isEmitting || !particles.empty(); }
    std::span<Particle> Particles() { return particles; }

    void AppendQuads(std::vector<Quad>& quads) const override;

    ParticleSettings settings;

private:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void DrawOnCanvas();
    float Draw(Vec2 range);

    std::vector<Particle> particles;
    std::vector<Quad> canvasQuads;
    // Decoration has a generator of its own, so that it never disturbs the game's seeded draws.
    std::minstd_rand generator;
    float emittedFor = 0;
    float owed = 0;
    bool isEmitting = false;
};

}  // namespace engine

#pragma once

#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"
#include "game/Game.h"

namespace game::challenge {

/// The glow that fills a ring which has just paid.
class TargetZoneAnimation final : public Component {
public:
    TargetZoneAnimation(GameObject& object, float radius, Color tint);

    void PlayFillEffect();
    void StopFillEffect();
    bool IsPlaying() const { return isPlaying; }

    Ref<SpriteRenderer> circleGlow;
    Ref<SpriteRenderer> outerGlow;
    Ref<SpriteRenderer> powerGlow;
    /// Sparks around the ring, over the arc that the fill has reached.
    Ref<ParticleSystem> glowParticles;
    Gradient circleGlowGradient;
    Gradient outerGlowGradient;
    Gradient powerGlowGradient;
    /// Seconds of the fill, and of the glow after it.
    float speed = 1;
    float glowSpeed = 0.5f;
    Curve animationCurve = ease::Out();

private:
    Routine Fill();
    void Apply(float share);

    RoutineHandle fillEffect;
    bool isPlaying = false;
};

/// Three rings around one centre: yellow, red and blue from the inside. A ring that has paid goes dark until reset.
class TargetZone final : public Component {
public:
    static constexpr int kRingCount = 3;
    /// Only the outermost paying ring reaches this far beyond its radius.
    static constexpr float kTolerance = 0.23849998f;

    explicit TargetZone(GameObject& object);

    /// Shrinks the rings to nothing, for the intro to grow them.
    void Init();
    void PlayScaleUpAnim();
    /// The ring that counts for a queen resting there, or -1.
    int GetHitResult(Vec2 position) const;
    bool IsActiveAndLastZone(int ring) const;
    /// Applies a ring state text such as "1$0$1"; parts other than "0" and "1" leave their ring as it is.
    void OnSetTarget(std::string_view zoneInfo);
    void SetZoneStatus();
    std::string GetZoneInfo() const;
    static std::string GetStatus(bool isActive) { return isActive ? "1" : "0"; }
    void OnHitZone(int ring);
    void PlayAnimation(int ring);
    void ResetZone();
    void StopAnimEffect();
    bool IsIntroPlaying() const { return scaleUpAnim.IsRunning(); }

    std::vector<Ref<SpriteRenderer>> zones;
    std::vector<bool> activeStatsOfZones;
    std::vector<float> radious;
    std::vector<Ref<TargetZoneAnimation>> targetZoneAnimations;

private:
    Routine TargetZoneIntroAnimation();

    RoutineHandle scaleUpAnim;
};

}  // namespace game::challenge

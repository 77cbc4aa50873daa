/*
 * Builds three concentric rings, decides which one a resting position hits and plays the glow of
 * the ring that pays. The flags in activeStatsOfZones are the real state; the visible discs follow
 * them only when SetZoneStatus, ResetZone or StopAnimEffect runs. A hit goes from GetHitResult to
 * OnHitZone, which darkens the flag and starts the fill, and StopAnimEffect later brings the discs
 * back in line. OnSetTarget and GetZoneInfo turn the flags from and into text.
 */
#include "game/challenge/luckyshot/TargetZone.h"

#include "base/Strings.h"
#include "game/board/Layers.h"
#include "game/challenge/luckyshot/LuckyShotRecords.h"

namespace game::challenge {
namespace {

using board::SortingOrder::kMarking;

constexpr std::array kRingColors{Color::Hex(0xFFC93C), Color::Hex(0xE8474C), Color::Hex(0x3B8EEA)};
constexpr float kRingAlpha = 0.78f;
constexpr double kIntroSeconds = 0.6;
/// The overshoot of the rings' growth.
const Curve kIntroCurve{{0, 0}, {0.7f, 1.12f}, {1, 1}};

}  // namespace

// ---- The fill of one ring

TargetZoneAnimation::TargetZoneAnimation(GameObject& object, float radius, Color tint) : Component(object) {
    // Each layer starts transparent and switched off, so nothing shows before PlayFillEffect.
    // Sizes are diameters: radius * 2 covers the ring exactly, and the outer glow's radius * 3
    // reaches half a radius beyond it.
    const auto layer = [&](const char* sprite, float size, int order) {
        auto& glow = object.CreateChild(sprite).Add<SpriteRenderer>(sprite, Vec2(size), order, tint.WithAlpha(0));
        glow.gameObject.SetActive(false);
        return Ref<SpriteRenderer>(glow);
    };
    outerGlow = layer("effects/glow", radius * 3, kMarking + 5);
    circleGlow = layer("effects/ring-thick", radius * 2, kMarking + 6);
    powerGlow = layer("effects/soft", radius * 2, kMarking + 7);
    circleGlowGradient = {{0, tint.WithAlpha(0)}, {0.4f, kWhite}, {1, tint}};
    outerGlowGradient = {{0, tint.WithAlpha(0)}, {1, tint.WithAlpha(0.8f)}};
    powerGlowGradient = {{0, kWhite.WithAlpha(0)}, {0.3f, kWhite.WithAlpha(0.9f)}, {1, tint.WithAlpha(0.35f)}};
    glowParticles =
        object.CreateChild("sparks").Add<ParticleSystem>(ParticleSettings{.colors = {kWhite, tint},
                                                                          .rate = 40,
                                                                          .loop = true,
                                                                          .lifetime = {0.4f, 0.8f},
                                                                          .size = {0.16f, 0.32f},
                                                                          .speed = {radius * 1.6f, radius * 2.4f},
                                                                          .direction = {0, 0},
                                                                          .area = {radius * 0.2f, radius * 0.2f},
                                                                          .drag = 1.5f,
                                                                          .sortingOrder = kMarking + 8});
}

void TargetZoneAnimation::PlayFillEffect() {
    // Stays true after the fill has run out, because the glows remain lit; only StopFillEffect
    // clears it.
    isPlaying = true;
    for (SpriteRenderer* glow : {circleGlow.Get(), outerGlow.Get(), powerGlow.Get()}) glow->gameObject.SetActive(true);
    glowParticles->Play();
    Restart(fillEffect, Fill());
}

Routine TargetZoneAnimation::Fill() {
    // Despite its name, speed is a duration: at 1 and 0.02 seconds a frame, i grows by 0.02 and
    // the fill takes about 50 frames. A larger value makes it slower.
    for (float i = Time::DeltaTime() / speed; i < 1; i += Time::DeltaTime() / speed) {
        Apply(i);
        co_await NextFrame();
    }
    // The loop ends before it applies the full share, so the end state is set here; the power glow
    // does the same after its own loop.
    Apply(1);
    for (float j = 0; j < 1; j += Time::DeltaTime() / glowSpeed) {
        powerGlow->color = powerGlowGradient.Evaluate(j);
        co_await NextFrame();
    }
    powerGlow->color = powerGlowGradient.Evaluate(1);
    glowParticles->Stop();
}

void TargetZoneAnimation::Apply(float share) {
    // Only the sparks' angle and the ring's scale follow the eased value; the colours use the
    // plain share. Halfway along the curve, at c = 0.5, the angle is -90, straight down, and the
    // scale is 0.8.
    const float c = animationCurve.Evaluate(share);
    // The sparks fly out over the part of the ring that the fill has reached, from the top clockwise.
    glowParticles->settings.direction = {LerpUnclamped(90.0f, -270.0f, c), 90};
    circleGlow->gameObject.SetLocalScale(Lerp(0.6f, 1.0f, c));
    circleGlow->color = circleGlowGradient.Evaluate(share);
    outerGlow->color = outerGlowGradient.Evaluate(share);
}

void TargetZoneAnimation::StopFillEffect() {
    // A ring that isn't playing returns here, so callers can stop every ring without checking
    // first.
    if (!std::exchange(isPlaying, false)) return;
    fillEffect.Stop();
    Apply(0);
    powerGlow->color = powerGlowGradient.Evaluate(0);
    glowParticles->Stop();
    for (SpriteRenderer* glow : {circleGlow.Get(), outerGlow.Get(), powerGlow.Get()}) glow->gameObject.SetActive(false);
}

// ---- The rings

TargetZone::TargetZone(GameObject& object) : Component(object) {
    radious = LuckyShotSettings::Get().radious;
    // Guarantees one radius for each ring, since the loops below index all three. Missing ones
    // repeat the last: {1, 2} becomes {1, 2, 2}, and an empty list becomes three ones.
    radious.resize(kRingCount, radious.empty() ? 1 : radious.back());
    // Drawn from the outside in, so that each ring lies on the one around it.
    zones.resize(kRingCount);
    targetZoneAnimations.resize(kRingCount);
    for (int ring = kRingCount - 1; ring >= 0; --ring) {
        GameObject& zone = object.CreateChild(fmt::format("zone{}", ring));
        // Ring 2, the outermost, gets kMarking + 1 and ring 0 gets kMarking + 3, which leaves the
        // fill's layers, from kMarking + 5, above all discs.
        const int order = kMarking + 1 + (kRingCount - 1 - ring);
        zones[ring] = zone.Add<SpriteRenderer>("effects/disc", Vec2(2 * radious[ring]), order,
                                               kRingColors[ring].WithAlpha(kRingAlpha));
        zone.CreateChild("edge").Add<SpriteRenderer>("effects/ring", Vec2(2 * radious[ring]), order,
                                                     kWhite.WithAlpha(0.55f));
        // The fill hangs on the target and not on the disc, so hiding or scaling a disc leaves its
        // glow alone. The edge, a child of the disc, goes with it.
        targetZoneAnimations[ring] =
            object.CreateChild("fill").Add<TargetZoneAnimation>(radious[ring], kRingColors[ring]);
    }
    activeStatsOfZones.assign(kRingCount, true);
}

void TargetZone::Init() {
    for (SpriteRenderer* zone : zones) zone->gameObject.SetLocalScale(0);
}

void TargetZone::PlayScaleUpAnim() {
    Restart(scaleUpAnim, TargetZoneIntroAnimation());
}

Routine TargetZone::TargetZoneIntroAnimation() {
    for (double t = 0; t < kIntroSeconds; t += Time::DeltaTime()) {
        // All rings share one scale; 0.42 seconds in, at share 0.7, they stand at 1.12 before
        // settling back to 1.
        for (SpriteRenderer* zone : zones)
            zone->gameObject.SetLocalScale(kIntroCurve.Evaluate(float(t / kIntroSeconds)));
        co_await NextFrame();
    }
    for (SpriteRenderer* zone : zones) zone->gameObject.SetLocalScale(1);
}

// Searches from the inside out, so the innermost lit ring that contains the position wins, its
// edge included. A dark ring is passed over: a queen at the centre with ring 0 dark hits ring 1.
// With radii 1, 2 and 3 and ring 2 dark, a distance of 2.2 still hits ring 1, because the
// tolerance stretches it to about 2.238.
int TargetZone::GetHitResult(Vec2 position) const {
    const float distance = Distance(position, gameObject.Position());
    for (int ring = 0; ring < kRingCount; ++ring) {
        if (distance <= radious[ring] && activeStatsOfZones[ring]) return ring;
        if (IsActiveAndLastZone(ring) && distance <= radious[ring] + kTolerance) return ring;
    }
    return -1;
}

// True for one ring at most, and for none when all are dark. A ring index out of range throws from
// at().
bool TargetZone::IsActiveAndLastZone(int ring) const {
    if (!activeStatsOfZones.at(ring)) return false;
    for (int outer = ring + 1; outer < kRingCount; ++outer)
        if (activeStatsOfZones[outer]) return false;
    return true;
}

void TargetZone::OnSetTarget(std::string_view zoneInfo) {
    // An empty text changes neither the flags nor the discs.
    if (zoneInfo.empty()) return;
    std::vector<std::string> parts = base::Split(zoneInfo, '$');
    // A text without a part for every ring is no state of these rings.
    if (parts.size() != kRingCount) parts.assign(kRingCount, "1");
    for (int ring = 0; ring < kRingCount; ++ring) {
        if (parts[ring] == "0") activeStatsOfZones[ring] = false;
        if (parts[ring] == "1") activeStatsOfZones[ring] = true;
    }
    SetZoneStatus();
}

void TargetZone::SetZoneStatus() {
    for (int ring = 0; ring < kRingCount; ++ring) zones[ring]->gameObject.SetActive(activeStatsOfZones[ring]);
}

// The order of the parts is the ring order from the inside, as OnSetTarget reads it: with only
// ring 1 paid the text is "1$0$1".
std::string TargetZone::GetZoneInfo() const {
    return fmt::format("{}${}${}", GetStatus(activeStatsOfZones[0]), GetStatus(activeStatsOfZones[1]),
                       GetStatus(activeStatsOfZones[2]));
}

void TargetZone::OnHitZone(int ring) {
    // Lets a miss, the -1 of GetHitResult, pass through without effect.
    if (ring < 0 || ring >= kRingCount) return;
    activeStatsOfZones[ring] = false;
    PlayAnimation(ring);
}

void TargetZone::PlayAnimation(int ring) {
    targetZoneAnimations[ring]->PlayFillEffect();
    // Hides the other discs without touching their flags, which is how StopAnimEffect knows which
    // ones to show again.
    for (int other = 0; other < kRingCount; ++other)
        if (other != ring) zones[other]->gameObject.SetActive(false);
}

void TargetZone::ResetZone() {
    for (int ring = 0; ring < kRingCount; ++ring) {
        zones[ring]->gameObject.SetActive(true);
        activeStatsOfZones[ring] = true;
        targetZoneAnimations[ring]->StopFillEffect();
    }
}

void TargetZone::StopAnimEffect() {
    for (int ring = 0; ring < kRingCount; ++ring) {
        if (activeStatsOfZones[ring]) {
            zones[ring]->gameObject.SetActive(true);
        } else {
            // A ring's flag is already dark when OnHitZone starts its fill, so the paid rings are
            // the ones to stop here.
            targetZoneAnimations[ring]->StopFillEffect();
            zones[ring]->gameObject.SetActive(false);
        }
    }
}

}  // namespace game::challenge

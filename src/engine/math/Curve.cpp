/*
 * Turns easing functions into keyframe curves and moves curves in and out of JSON. An easing is
 * sampled on first use and then shared by reference. A JSON string copies one of these by name,
 * and an array gives the keys directly. Writing puts out keys, so a curve read by name is stored
 * as its samples.
 */
#include "engine/math/Curve.h"

#include <map>

namespace engine {
namespace {

using Pairs = std::vector<std::array<float, 2>>;

template <auto function>
const Curve& Sampled() {
    // Each `function` argument makes its own instantiation, and so its own static curve, built
    // once.
    static const Curve curve = [] {
        constexpr int kSegments = 32;
        std::vector<Curve::Key> keys;
        // Both ends are included, which makes 33 keys for 32 segments.
        for (int i = 0; i <= kSegments; ++i) keys.push_back({float(i) / kSegments, function(float(i) / kSegments)});
        return Curve(std::move(keys));
    }();
    return curve;
}

float Cube(float t) {
    return t * t * t;
}
float Identity(float t) {
    return t;
}
float CubicOut(float t) {
    return 1 - Cube(1 - t);
}
float SmoothStep(float t) {
    return t * t * (3 - 2 * t);
}
float ThereAndBack(float t) {
    // The inner term is a triangle: t = 0.25 and t = 0.75 both give 0.5 before smoothing.
    return SmoothStep(1 - std::abs(2 * t - 1));
}

float BackOut(float t) {
    constexpr float kOvershoot = 1.70158f;  // ten percent
    // At t = 0 this is 1 - 2.70158 + 1.70158 = 0; at t = 1 both extra terms vanish.
    return 1 + (kOvershoot + 1) * Cube(t - 1) + kOvershoot * (t - 1) * (t - 1);
}

const Curve& Named(const std::string& name) {
    static const std::map<std::string, const Curve& (*)()> easings{{"Linear", ease::Linear},   {"In", ease::In},
                                                                   {"Out", ease::Out},         {"InOut", ease::InOut},
                                                                   {"OutBack", ease::OutBack}, {"Pulse", ease::Pulse}};
    const auto found = easings.find(name);
    if (found == easings.end()) throw base::JsonError("unknown easing " + name);
    return found->second();
}

}  // namespace

const Curve& ease::Linear() {
    return Sampled<Identity>();
}
const Curve& ease::In() {
    return Sampled<Cube>();
}
const Curve& ease::Out() {
    return Sampled<CubicOut>();
}
const Curve& ease::InOut() {
    return Sampled<SmoothStep>();
}
const Curve& ease::OutBack() {
    return Sampled<BackOut>();
}
const Curve& ease::Pulse() {
    return Sampled<ThereAndBack>();
}

void ReadJson(base::JsonView json, Curve& curve) {
    if (json.IsString()) {
        curve = Named(json.String());
        return;
    }
    Pairs pairs;
    base::Read(json, pairs);
    // `Evaluate` walks forward to the first later key, so it relies on this order.
    if (!std::ranges::is_sorted(pairs)) throw base::JsonError("expected keys in ascending time");
    std::vector<Curve::Key> keys;
    for (const auto& [time, value] : pairs) keys.push_back({time, value});
    curve = Curve(std::move(keys));
}

void WriteJson(base::JsonWriter& writer, const Curve& curve) {
    Pairs pairs;
    for (const auto& key : curve.Keys()) pairs.push_back({key.time, key.value});
    base::Write(writer, pairs);
}

}  // namespace engine

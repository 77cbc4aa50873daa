#pragma once

#include <initializer_list>
#include <vector>

#include "engine/math/Math.h"

namespace engine {

/// A function given by keys in ascending time: straight between them and flat outside them.
template <class Value>
class Keyframes {
public:
    struct Key {
        float time = 0;
        Value value{};
    };

    Keyframes() = default;
    Keyframes(std::initializer_list<Key> keys) : keys(keys) {}
    explicit Keyframes(std::vector<Key> keys) : keys(std::move(keys)) {}

    Value Evaluate(float time) const {
        if (keys.empty()) return {};
        if (!(time > keys.front().time)) return keys.front().value;
        if (time >= keys.back().time) return keys.back().value;
        const Key* next = &keys[1];
        while (next->time <= time) ++next;
        const Key& previous = next[-1];
        return LerpUnclamped(previous.value, next->value, (time - previous.time) / (next->time - previous.time));
    }

    const std::vector<Key>& Keys() const { return keys; }

private:
    std::vector<Key> keys;
};

using Curve = Keyframes<float>;
using Gradient = Keyframes<Color>;

/// As JSON a curve is [[time, value], ...] or the name of one of the easings below.
void ReadJson(base::JsonView json, Curve& curve);
void WriteJson(base::JsonWriter& writer, const Curve& curve);

/// Easings from (0, 0) to (1, 1), except for Pulse.
namespace ease {

const Curve& Linear();
const Curve& In();
const Curve& Out();
const Curve& InOut();
/// Overshoots 1 before it settles.
const Curve& OutBack();
/// Rises to 1 half way and returns to 0.
const Curve& Pulse();

}  // namespace ease

}  // namespace engine

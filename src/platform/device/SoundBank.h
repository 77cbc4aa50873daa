#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/math/Curve.h"

namespace platform {

inline constexpr int kSampleRate = 44100;

/// One entry of assets/data/sounds.json.
struct SoundEvent {
    /// Files in assets/sounds. Each play takes another one.
    std::vector<std::string> clips;
    float volume = 1;
    /// Each play is detuned by up to this share, so that repeats do not sound mechanical.
    float pitchSpread = 0;
    int maxVoices = 1;
    /// Plays that follow each other more closely than this many seconds are heard as the louder one.
    float minGap = 0;
    bool loop = false;
    float fadeIn = 0;
    float fadeOut = 0.08f;

    /// The parameter that the three curves read.
    std::string parameter;
    /// Above zero, a playing sound's parameter dies away with this time constant unless it is set again.
    float parameterDecay = 0;
    engine::Curve volumeCurve{{0, 1}};
    engine::Curve pitchCurve{{0, 1}};
    /// The coefficient of a one-pole low-pass filter: 1 lets everything through.
    engine::Curve brightnessCurve{{0, 1}};
};
BOOST_DESCRIBE_STRUCT(SoundEvent, (),
                      (clips, volume, pitchSpread, maxVoices, minGap, loop, fadeIn, fadeOut, parameter, parameterDecay,
                       volumeCurve, pitchCurve, brightnessCurve))

struct SoundClip {
    std::vector<float> samples;
    int sampleRate = kSampleRate;
};

struct SoundBank {
    /// Throws when a clip is missing or is not a plain 16-bit mono WAV file.
    static SoundBank Load();

    std::map<std::string, SoundEvent> events;
    std::map<std::string, SoundClip> clips;
};

}  // namespace platform

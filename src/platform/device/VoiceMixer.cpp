/*
 * Mixes playing sounds into 16-bit mono samples. Play, Stop and SetParameter change the list of
 * voices; Render adds each voice to a block of floats, drops those that are over and limits the
 * sum. These methods take the mutex, so that Render can run on another thread, while FindEvent,
 * NextClip and MakeRoomFor rely on the caller to hold it. Voices point into the bank's events and
 * clips, so the bank may not change under them.
 */
#include "platform/device/VoiceMixer.h"

#include <array>
#include <cmath>

namespace platform {
namespace {

constexpr size_t kBlockSize = 128;
/// As good as at once, but without a click.
constexpr float kCutSeconds = 0.004f;
/// The share of the way to its target that a gain moves with each sample: about 20 ms.
constexpr float kGainGlide = 0.0012f;
constexpr float kInaudible = 0.004f;
constexpr float kLimiterKnee = 0.7f;

/// Leaves ordinary levels untouched and rounds off the pile-up of a break shot.
std::int16_t Limited(float sample) {
    constexpr float kHeadroom = 1 - kLimiterKnee;
    const float excess = std::abs(sample) - kLimiterKnee;
    // Above the knee the curve flattens towards 1, so the cast below cannot overflow: a sum of 1.0
    // has an excess of 0.3 and becomes 0.7 + 0.3 * tanh(1), about 0.93.
    if (excess > 0) sample = std::copysign(kLimiterKnee + kHeadroom * std::tanh(excess / kHeadroom), sample);
    return static_cast<std::int16_t>(sample * 32767);
}

}  // namespace

float VoiceMixer::Voice::TargetGain() const {
    return event->volume * event->volumeCurve.Evaluate(parameter);
}

float VoiceMixer::Voice::Prominence() const {
    const float remaining = event->loop ? 1 : 1 - float(position) / float(clip->samples.size());
    // Squared, so a sound halfway through counts for a quarter of its gain and gives way easily to
    // a new one.
    return gain * remaining * remaining;
}

void VoiceMixer::Voice::Release(float seconds) {
    // The minimum lets a release get faster but never slower. A fade of 0.08 s takes 3528 samples,
    // a cut about 176.
    fadeStep = std::min(fadeStep, -1 / (std::max(seconds, kCutSeconds) * kSampleRate));
}

void VoiceMixer::Voice::AddTo(std::span<float> block) {
    const std::vector<float>& samples = clip->samples;
    const auto length = static_cast<double>(samples.size());
    // Clip samples per output sample: a 22050 Hz clip without detuning moves by 0.5.
    const double step = double(detune * event->pitchCurve.Evaluate(parameter)) * clip->sampleRate / kSampleRate;
    const float brightness = event->brightnessCurve.Evaluate(parameter);
    const float targetGain = TargetGain();
    for (float& output : block) {
        const auto index = static_cast<size_t>(position);
        // The modulo joins the last sample to the first, which closes the seam of a loop and keeps
        // the read inside the clip.
        const float sample = engine::LerpUnclamped(samples[index], samples[(index + 1) % samples.size()],
                                                   float(position - double(index)));
        filtered += (sample - filtered) * brightness;
        gain += (targetGain - gain) * kGainGlide;
        fade = engine::Clamp01(fade + fadeStep);
        output += filtered * gain * fade;

        position += step;
        if (event->loop && position >= length) position = std::fmod(position, length);
        isOver = position >= length || (IsReleased() && fade == 0);
        if (isOver) return;
    }
    // Applied once per block, so the factor covers the block's length: 128 samples at a time
    // constant of 0.5 s give about 0.994.
    if (event->parameterDecay > 0) parameter *= std::exp(-float(block.size()) / (event->parameterDecay * kSampleRate));
}

void VoiceMixer::SetBank(SoundBank newBank) {
    const std::scoped_lock lock(mutex);
    // Voices and `lastClips` hold pointers into the old bank, so both must be emptied before it is
    // replaced.
    voices.clear();
    lastClips.clear();
    bank = std::move(newBank);
}

void VoiceMixer::Render(std::span<std::int16_t> output) {
    const std::scoped_lock lock(mutex);
    while (!output.empty()) {
        std::array<float, kBlockSize> sums{};
        const auto block = std::span(sums).first(std::min(kBlockSize, output.size()));
        for (Voice& voice : voices) voice.AddTo(block);
        std::erase_if(voices, [](const Voice& voice) { return voice.isOver; });
        std::ranges::transform(block, output.begin(), Limited);
        output = output.subspan(block.size());
    }
}

void VoiceMixer::Play(std::string_view name, const engine::GameObject* emitter) {
    const std::scoped_lock lock(mutex);
    const SoundEvent* event = FindEvent(name);
    if (!event || event->clips.empty() || !areEffectsEnabled) return;

    Voice voice{.event = event, .clip = &NextClip(*event), .emitter = emitter};
    // A parameter that dies away has done so since it was last set.
    const auto parameter = parameters.find({event->parameter, emitter});
    if (parameter != parameters.end() && event->parameterDecay == 0) voice.parameter = parameter->second;
    voice.detune = 1 + event->pitchSpread * std::uniform_real_distribution<float>(-1, 1)(generator);
    voice.gain = voice.TargetGain();
    if (event->fadeIn > 0) {
        voice.fade = 0;
        voice.fadeStep = 1 / (event->fadeIn * kSampleRate);
    }
    // A silent loop is kept, since its parameter may raise it later. Room is made last, so that an
    // inaudible newcomer does not push another voice out.
    if ((event->loop || voice.gain > kInaudible) && MakeRoomFor(voice)) voices.push_back(voice);
}

void VoiceMixer::Stop(std::string_view name, const engine::GameObject* emitter) {
    const std::scoped_lock lock(mutex);
    const SoundEvent* event = FindEvent(name);
    for (Voice& voice : voices) {
        // An unknown name gives a null event, which no voice has, so it is not dereferenced here.
        if (voice.event == event && voice.emitter == emitter) voice.Release(event->fadeOut);
    }
}

void VoiceMixer::SetParameter(std::string_view name, float value, const engine::GameObject* emitter) {
    const std::scoped_lock lock(mutex);
    // Strengths and speeds have no direction.
    value = std::isfinite(value) ? std::abs(value) : 0;
    parameters[{std::string(name), emitter}] = value;
    // A one-shot sound keeps the strength that it began with.
    for (Voice& voice : voices) {
        if (voice.event->loop && voice.event->parameter == name && voice.emitter == emitter) voice.parameter = value;
    }
}

void VoiceMixer::StopAll() {
    const std::scoped_lock lock(mutex);
    for (Voice& voice : voices) voice.Release(0);
    parameters.clear();
}

void VoiceMixer::SetEffectsEnabled(bool enabled) {
    if (!enabled) StopAll();
    const std::scoped_lock lock(mutex);
    areEffectsEnabled = enabled;
}

const SoundEvent* VoiceMixer::FindEvent(std::string_view name) const {
    const auto found = bank.events.find(std::string(name));
    return found == bank.events.end() ? nullptr : &found->second;
}

const SoundClip& VoiceMixer::NextClip(const SoundEvent& event) {
    const size_t count = event.clips.size();
    size_t& index = lastClips[&event];
    // Steps ahead by 1 to count - 1, so the same clip never comes twice in a row: with three
    // clips, index 2 leads to 0 or 1.
    if (count > 1) index = (index + 1 + generator() % (count - 1)) % count;
    return bank.clips.at(event.clips[index]);
}

bool VoiceMixer::MakeRoomFor(const Voice& newcomer) {
    const SoundEvent& event = *newcomer.event;
    Voice* rival = nullptr;
    int count = 0;
    for (Voice& voice : voices) {
        if (voice.event != &event || voice.IsReleased()) continue;
        // Positions count clip samples, so a gap of 0.05 s at 44100 Hz is 2205. Setting the count
        // to the limit makes the newcomer compete with this voice even when there is room.
        if (voice.position < event.minGap * float(voice.clip->sampleRate)) {
            rival = &voice;
            count = event.maxVoices;
            break;
        }
        ++count;
        if (!rival || voice.Prominence() < rival->Prominence()) rival = &voice;
    }
    if (!rival || count < event.maxVoices) return true;
    if (event.loop || rival->Prominence() >= newcomer.gain) return false;
    // A rival that has not been heard yet can go at once; one that has needs the short fade to
    // avoid a click.
    rival->isOver = rival->position == 0;
    rival->Release(0);
    std::erase_if(voices, [](const Voice& voice) { return voice.isOver; });
    return true;
}

}  // namespace platform

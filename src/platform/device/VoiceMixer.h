#pragma once

#include <cstdint>
#include <mutex>
#include <random>
#include <span>

#include "engine/services/Audio.h"
#include "platform/device/SoundBank.h"

namespace platform {

/// Turns sound events into mono samples at `kSampleRate`. The game plays on one thread while another renders.
/// Emitters are only compared, never followed, so a sound may outlive its object.
class VoiceMixer : public engine::Audio {
public:
    /// Until it has a bank it knows no event and stays silent.
    void SetBank(SoundBank newBank);
    void Render(std::span<std::int16_t> output);

    void Play(std::string_view event, const engine::GameObject* emitter = nullptr) override;
    void Stop(std::string_view event, const engine::GameObject* emitter = nullptr) override;
    void SetParameter(std::string_view name, float value, const engine::GameObject* emitter = nullptr) override;
    void StopAll() override;
    void SetEffectsEnabled(bool enabled) override;
    // Every event of the bank is an effect.
    void StopMusic() override {}
    void SetMusicEnabled(bool /*enabled*/) override {}

private:
    struct Voice {
        float TargetGain() const;
        /// Roughly how loud it is now, given that one-shot sounds die away.
        float Prominence() const;
        bool IsReleased() const { return fadeStep < 0; }
        void Release(float seconds);
        void AddTo(std::span<float> block);

        const SoundEvent* event;
        const SoundClip* clip;
        const engine::GameObject* emitter;
        float parameter = 0;
        float detune = 1;
        double position = 0;
        float gain = 0;
        float filtered = 0;
        float fade = 1;
        float fadeStep = 0;
        bool isOver = false;
    };

    const SoundEvent* FindEvent(std::string_view name) const;
    const SoundClip& NextClip(const SoundEvent& event);
    bool MakeRoomFor(const Voice& newcomer);

    std::mutex mutex;
    SoundBank bank;
    std::vector<Voice> voices;
    std::map<std::pair<std::string, const engine::GameObject*>, float> parameters;
    std::map<const SoundEvent*, size_t> lastClips;
    // Not the game's generator: what is heard must not disturb seeded draws.
    std::minstd_rand generator;
    bool areEffectsEnabled = true;
};

}  // namespace platform

#pragma once

#include <string_view>

namespace engine {

class GameObject;

/// Plays named sound events, on an object or (with none) globally. An unknown name plays nothing.
class Audio {
public:
    virtual ~Audio() = default;

    virtual void Play(std::string_view event, const GameObject* emitter = nullptr) = 0;
    virtual void Stop(std::string_view event, const GameObject* emitter = nullptr) = 0;
    virtual void SetParameter(std::string_view name, float value, const GameObject* emitter = nullptr) = 0;
    virtual void StopAll() = 0;
    virtual void StopMusic() = 0;
    virtual void SetEffectsEnabled(bool enabled) = 0;
    virtual void SetMusicEnabled(bool enabled) = 0;
};

}  // namespace engine

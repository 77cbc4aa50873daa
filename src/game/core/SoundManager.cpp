/*
 * Passes the game's sound requests on to the audio service by event name. One stored preference
 * decides whether effects and music are enabled: toggling writes it first, and applying it reads
 * it back and sets both switches. Impact strength is set for the object that was hit, while the
 * drag speed is set without an object.
 */
#include "game/core/SoundManager.h"

#include "engine/services/Audio.h"
#include "game/core/data/DataManager.h"

namespace game::core {
namespace {

constexpr float kDragSpeedScale = 30;

void PlayImpact(std::string_view event, float kineticEnergy, const GameObject& object) {
    Audio& audio = Service<Audio>();
    // The strength is set before the event is played, so the sound starts with this impact's
    // value.
    audio.SetParameter("Impact_Strength", kineticEnergy, &object);
    audio.Play(event, &object);
}

}  // namespace

void SoundManager::SetSound() {
    const bool isOn = DataManager::Instance->Sound;
    Service<Audio>().SetEffectsEnabled(isOn);
    Service<Audio>().SetMusicEnabled(isOn);
}

void SoundManager::ToggleSound() {
    DataManager::Instance->Sound = !DataManager::Instance->Sound;
    SetSound();
}

void SoundManager::StopAllSounds() {
    Service<Audio>().StopAll();
}

void SoundManager::StopWinSFX() {
    Service<Audio>().StopMusic();
}

void SoundManager::SetStrikerDragSpeedParameter(float speed) {
    // A speed of 0.5 gives a parameter of 15.
    Service<Audio>().SetParameter("Drag_Speed", speed * kDragSpeedScale);
}

void SoundManager::PlayPuckToPuckSFX(float kineticEnergy, const GameObject& object) {
    PlayImpact("Impact_Puck_Puck", kineticEnergy, object);
}

void SoundManager::PlayPuckToWallSFX(float kineticEnergy, const GameObject& object) {
    PlayImpact("Impact_Puck_Wall", kineticEnergy, object);
}

void SoundManager::Play(std::string_view event) {
    Service<Audio>().Play(event);
}

void SoundManager::Stop(std::string_view event) {
    Service<Audio>().Stop(event);
}

}  // namespace game::core

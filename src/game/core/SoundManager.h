/*
 * Offers one static call for each moment of the game that may have a sound, so that code outside
 * the class cannot pass event names of its own. The named calls go through the private Play and
 * Stop, which hand the event to the audio service. The class keeps no state; the component exists
 * so that the stored sound switch is applied when the game starts.
 */
#pragma once

#include "game/Game.h"

namespace game::core {

/// Names every sound of the game. What each event sounds like is in assets/data/sounds.json.
class SoundManager : public Component {
public:
    using Component::Component;

    /// Applies the player's one switch to both effects and music.
    static void SetSound();
    // Flips the stored preference and applies it at once, so a caller need not call SetSound
    // afterwards.
    static void ToggleSound();
    static void StopAllSounds();
    // Stops the service's music as a whole rather than one named event.
    static void StopWinSFX();

    // The striker and the board.
    static void PlayHitStrikerReleaseSFX() { Play("Impact_Striker_Release"); }
    static void PlayStrikerDragSFX() { Play("Impact_Striker_Drag"); }
    // Stops by event name, so the string must stay equal to the one in PlayStrikerDragSFX. The
    // same holds for the other pairs below.
    static void StopStrikerDragSFX() { Stop("Impact_Striker_Drag"); }
    static void PlayStrikerDragAimSFX() { Play("Gameplay_Aiming_Swipe"); }
    static void PlayImpactStrikerPlace() { Play("Impact_Striker_Place"); }
    static void PlayPocketSFX() { Play("Impact_Puck_Pocket"); }
    // Sets a parameter only and starts nothing; the drag sound itself comes from
    // PlayStrikerDragSFX.
    static void SetStrikerDragSpeedParameter(float speed);
    // The energy is handed over unscaled as the strength of the impact, for the given object.
    static void PlayPuckToPuckSFX(float kineticEnergy, const GameObject& object);
    static void PlayPuckToWallSFX(float kineticEnergy, const GameObject& object);

    // The course of a match.
    static void PlayStrikerFoul() { Play("Gameplay_Foul"); }
    static void PlayQueenCoveredSFX() { Play("Gameplay_Queen_Cover"); }
    static void PlayQueenCoverFailSFX() { Play("Gameplay_Queen_Fail"); }
    static void PlayClockTickingSFX() { Play("Gameplay_Clock_Tick"); }
    static void StopClockTickingSFX() { Stop("Gameplay_Clock_Tick"); }
    static void PlayGameplayPlayerMessageSFX() { Play("GamePlay_Message"); }

    // Screens.
    static void PlayOpponentFindingSFX() { Play("UI_Opponent_Finding"); }
    static void StopOpponentFindingSFX() { Stop("UI_Opponent_Finding"); }
    static void PlayOpponentFoundSFX() { Play("UI_Opponent_Found"); }
    static void PlayUIWinnerSFX() { Play("UI_Winner"); }
    static void PlayUnlockingLootBoxSFX() { Play("UI_LootBox_Unlock"); }
    static void PlayLootboxCollectionSummarySFX() { Play("UI_LootBox_Summary"); }
    static void PlayUICardAwardSFX() { Play("UI_Card_Award"); }
    static void PlayUICoinGatheringSound() { Play("UI_Coin_Gathering"); }
    static void StopUICoinGatheringSound() { Stop("UI_Coin_Gathering"); }
    static void PlayPlatinumShotPopUpShowSFX() { Play("UI_Box_Open"); }

    // Moments that the game marks but that have no sound.
    static void PlayButtonSFX() {}
    // An empty body asks nothing of the audio service, whatever the sound switch says. Giving one
    // of these a Play call adds the sound for all its callers.
    static void PlayUIMusic() {}
    static void PlayGameplayMusic() {}
    static void PlayGameplayTensionMusic() {}
    static void PlayPlayerTurnSFX() {}
    static void PlayDragStrikerSFX() {}
    static void StopDragStrikerSFX() {}
    static void PlayScoreSFX() {}
    static void PlayUICoinDroppingSound() {}
    static void PlayPuckCollectSFX() {}
    static void PlayPotCollectSFX() {}
    static void PlayVictorySFX() {}
    static void PlayDefeatSFX() {}
    static void PlayCrowdApplauseSFX() {}
    static void PlayDisappointedCrowdSFX() {}
    static void PlayMatchMakingStartSFX() {}
    static void StopMatchMakingStartSFX() {}

private:
    // SetSound reads DataManager::Instance, which is set in that component's Awake, so this
    // belongs in Start and not in an Awake here.
    void Start() override { SetSound(); }

    static void Play(std::string_view event);
    static void Stop(std::string_view event);
};

}  // namespace game::core

#pragma once

namespace game::core {

struct Constants {
    static constexpr const char* SCENE_UI = "UI";
    static constexpr const char* SCENE_GAME_PLAY = "Gameplay_2D";
    static constexpr const char* SCENE_TUTORIAL = "Tutorial_Scene";
    static constexpr const char* SCENE_CHALLENGE_MODE = "Challenge_Scene";
    static constexpr int kMenuSceneIndex = 0;
    static constexpr int kGameplaySceneIndex = 1;
    static constexpr int kTutorialSceneIndex = 2;
    static constexpr int kChallengeSceneIndex = 3;

    /// The backend's key of the player record.
    static constexpr const char* USER_DATA_KEY = "LastLogin";
    /// The backend's collection that holds the version record.
    static constexpr const char* VERSION_ANDROID_KEY = "VERSION";
    /// The picture address of a player who shows the default avatar.
    static constexpr const char* GUEST_URL = "GUEST_URL";
    static constexpr const char* WELCOME_DES = "WelcomeDes";
};

}  // namespace game::core

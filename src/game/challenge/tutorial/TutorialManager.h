#pragma once

#include <map>

#include "engine/render/Renderer.h"
#include "game/Game.h"

namespace game::board {
class AimLineImages;
}

namespace game::challenge {

class TutorialPlayer;
class TutorialView;

/// One lesson. Its attempt ends in `OnTutorialStepComplete`: a pass moves on, a failure tries again.
class BaseTutorialStep : public Component {
public:
    using Component::Component;

    /// Shows the lesson's three lines.
    virtual void OnExecuteTutorialStep();
    /// Hides them, and moves on or tries again.
    virtual void OnTutorialStepComplete(bool result);
    /// Starts the lesson again from its beginning.
    virtual void OnReExecuteTutorialStep();

    // Terms; an empty one leaves its line hidden.
    std::string topMessage;
    std::string midMessage;
    std::string bottomMessage;
};

/// Plays named demonstrations on the board, each a routine that loops until it is stopped. Only the demonstration
/// camera sees them.
class BoardAnimation final : public Component {
public:
    using Clip = std::function<Routine()>;

    using Component::Component;

    void AddClip(Clip clip, std::string name) { clips.insert_or_assign(std::move(name), std::move(clip)); }
    /// Starts that clip over, or the current one when no name is given. An unknown name plays nothing.
    void Play(std::string_view name = {});
    void Stop() { playing.Stop(); }
    bool IsPlaying() const { return playing.IsRunning(); }

    /// The clip that a nameless `Play` starts.
    std::string clip;

private:
    std::map<std::string, Clip, std::less<>> clips;
    RoutineHandle playing;
};

/// The phantom striker of the demonstrations, with its ring and aim line.
struct DemonstrationStriker {
    Ref<GameObject> gameObject;
    Ref<SpriteRenderer> spriteRenderer;
    Ref<SpriteRenderer> normalCircle;
    Ref<board::AimLineImages> aimLine;
};

/// Runs the lesson: the welcome, the steps one by one, and the last box, which goes back to the menu.
class TutorialManager final : public Component {
public:
    static inline Ref<TutorialManager> Instance;

    TutorialManager(GameObject& object, TutorialPlayer& seat, TutorialView& view,
                    std::vector<Ref<BaseTutorialStep>> steps);

    /// Brings the striker in; the welcome follows.
    void StartTutorial();
    /// The welcome's button.
    void StartTutorialSteps();
    /// A step has passed.
    void ExecuteNextTutorialStep();
    /// The last box's button.
    void EndTutorial();
    /// Hides every demonstration on the board.
    void ResetSprites();
    void HideDemonstrationAimLine();

    Ref<TutorialPlayer> tutorialPlayer;
    DemonstrationStriker tutorialAnimationStriker;
    std::vector<Ref<BaseTutorialStep>> tutorialSteps;
    int currentTutorialStepIndex = 0;
    /// On `animationParent`, which steps move and turn.
    Ref<BoardAnimation> gameplayAnimation;
    /// Whose slider's demonstration the board's placing demonstration moves.
    Ref<TutorialView> tutorialView;
    Ref<SpriteRenderer> fingerSprite;
    Ref<SpriteRenderer> handSprite;
    Ref<SpriteRenderer> arrowSprite;
    Ref<GameObject> animationParent;

    static constexpr auto welcomeTitle = "Tutorial";
    static constexpr auto welcomeDescription = "WelcomeDes";
    static constexpr auto welcomeButton = "Continue";
    static constexpr auto finishTitle = "Congratulations!";
    static constexpr auto finishDescription = "You are ready for the first match!";
    static constexpr auto finishDescriptionOnAlreadyPlayedTutorial = "You have successfully completed the tutorial!";
    static constexpr auto finishButton = "Play Now";

    /// Sends the event only while the player has never finished the lesson.
    static void LogWhileNew(const std::string& event);

private:
    void Awake() override { Instance = this; }
    void Start() override;

    Routine Begin();
    void ShowWelcome();
    void ShowCompletion();
    void AddDemonstrationPictures(const TutorialView& view);
};

}  // namespace game::challenge

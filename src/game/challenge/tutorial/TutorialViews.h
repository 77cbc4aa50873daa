#pragma once

#include "game/Game.h"

namespace game::board {
class InputButtonUI;
class StrikerPowerView;
}  // namespace game::board

namespace game::core {
class PopUpAnimation;
}

namespace game::challenge {

/// The lesson's box: a title, a text and one button.
class TutorialPopUp final : public Component {
public:
    explicit TutorialPopUp(GameObject& object);

    /// The texts are already translated. A press runs `action` and then closes the box.
    void ShowPopup(std::string_view title, std::string_view description, std::string_view button, Action action,
                   bool canShowParticles);
    /// Forgets the button's actions.
    void HidePopUp();

    Ref<core::PopUpAnimation> popUpAnimation;
    Text popUpTitle{Find("textTitle")};
    Text popUpDescription{Find("textDescription")};
    Text buttonName{Find("buttonTutorialPopUp")};
    Button button{Find("buttonTutorialPopUp")};
    Widget tutorialCompleteParticles{Find("tutorialCompleteParticles")};

private:
    void OnClick();

    std::vector<Action> clickListeners;
};

/// The three lines that say what to do.
class TutorialMessageView final : public Component {
public:
    explicit TutorialMessageView(GameObject& object) : Component(object) {}

    /// Terms; a line whose term is empty stays hidden.
    void ShowView(std::string_view top, std::string_view mid, std::string_view bottom);
    void HideView();

    Text topMessage{Find("topMessage")};
    Text midMessage{Find("midMessage")};
    Text bottomMessage{Find("bottomMessage")};

private:
    Widget midPanel{Find("midPanel")};
};

/// Everything of the lesson that lies over the board.
class TutorialView final : public Component {
public:
    static constexpr auto kLayout = "tutorial/TutorialView";

    explicit TutorialView(GameObject& object);

    /// Hides the hand, the finger and the handle of the slider's demonstration, and the aim line of the board's, and
    /// brings back the slider's caption, which the hand covers while it shows.
    void ResetAnimationSprites();

    Ref<board::StrikerPowerView> strikerPowerView;
    Ref<board::InputButtonUI> inputButton;
    Ref<TutorialPopUp> tutorialPopUp;
    Ref<TutorialMessageView> tutorialMessageView;
    /// Plays the slider's demonstration.
    ClipPlayer uiAnimation{Find("sliderDemonstration")};
    Image handImage{Find("handImage")};
    Image handleImage{Find("handleImage")};
    Image fingerImage{Find("fingerImage")};
    Widget sliderCaption;
};

/// The lesson's views.
class TutorialUIManager final : public Component {
public:
    static inline Ref<TutorialUIManager> Instance;

    explicit TutorialUIManager(GameObject& object);

    Ref<TutorialView> tutorialView;

private:
    void Awake() override { Instance = this; }
};

}  // namespace game::challenge

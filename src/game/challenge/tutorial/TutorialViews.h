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
    /// Stands the slider's demonstration at `share` of the track, 0 at its left end, with its hand pressed by `press`,
    /// 0 hovering and 1 down. It has no motion of its own: the board's demonstration drives it.
    void PoseSliderDemonstration(float share, float press) const;

    /// The hand's size while it hovers, against 1 when it presses.
    static constexpr float kHoverScale = 1.3f;

    Ref<board::StrikerPowerView> strikerPowerView;
    Ref<board::InputButtonUI> inputButton;
    Ref<TutorialPopUp> tutorialPopUp;
    Ref<TutorialMessageView> tutorialMessageView;
    Image handImage{Find("handImage")};
    Image handleImage{Find("handleImage")};
    Image fingerImage{Find("fingerImage")};
    Widget sliderCaption;

private:
    GameObject& sliderDemonstration = Find("sliderDemonstration");
    GameObject& demonstrationHandle = Find("demonstrationHandle");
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

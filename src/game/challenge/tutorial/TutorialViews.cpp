/*
 * Shows what lies over the practice board: the message lines, the box with one button, and the
 * slider with its demonstration. TutorialUIManager spawns the background and the TutorialView,
 * which in turn creates the other views, and the lesson's steps reach them through its Instance.
 * The slider's demonstration keeps no time of its own and is posed from outside, call by call.
 */
#include "game/challenge/tutorial/TutorialViews.h"

#include "game/board/input/InputButtonUI.h"
#include "game/board/input/StrikerPowerView.h"
#include "game/challenge/tutorial/TutorialManager.h"
#include "game/core/SoundManager.h"
#include "game/core/text/LocalizationManager.h"
#include "game/core/views/PopUpAnimation.h"
#include "game/screens/match/GamePlayBackground.h"

namespace game::challenge {

TutorialPopUp::TutorialPopUp(GameObject& object)
    : Component(object), popUpAnimation(object.Add<core::PopUpAnimation>(core::PopUpMotion{.canBeBack = false})) {
    button.OnClick(this, &TutorialPopUp::OnClick);
}

void TutorialPopUp::ShowPopup(std::string_view title, std::string_view description, std::string_view buttonText,
                              Action action, bool canShowParticles) {
    popUpTitle.SetText(title);
    popUpDescription.SetText(description);
    buttonName.SetText(buttonText);
    clickListeners.push_back(std::move(action));
    // Added after the caller's action, so the box closes last.
    clickListeners.emplace_back([this] { HidePopUp(); });
    tutorialCompleteParticles.SetActive(canShowParticles);
    popUpAnimation->CancelHide();
    popUpAnimation->ShowView();
}

// The list is emptied before the hiding starts, so a press while the box is closing finds nothing
// to run.
void TutorialPopUp::HidePopUp() {
    clickListeners.clear();
    popUpAnimation->HideView();
}

// The closing listener empties the list, so the walk runs over a copy.
void TutorialPopUp::OnClick() {
    if (clickListeners.empty()) return;
    core::SoundManager::PlayButtonSFX();
    for (const Action& listener : std::vector(clickListeners)) Call(listener);
}

void TutorialMessageView::ShowView(std::string_view top, std::string_view mid, std::string_view bottom) {
    gameObject.SetActive(true);
    for (const auto& [line, term] : {std::pair{topMessage, top}, {midMessage, mid}, {bottomMessage, bottom}}) {
        line.SetActive(!term.empty());
        if (!term.empty()) line.SetText(core::LocalizationManager::GetTranslation(term));
    }
    // The panel goes with its line: with an empty middle term, both are hidden while the top and
    // bottom lines may still show.
    midPanel.SetActive(!mid.empty());
}

void TutorialMessageView::HideView() {
    gameObject.SetActive(false);
}

TutorialView::TutorialView(GameObject& object) : Component(object) {
    inputButton = Find("inputButton").Add<board::InputButtonUI>();
    strikerPowerView = Find("controls").Spawn<board::StrikerPowerView>();
    // The caption belongs to the power view, so it can be looked up only after that has been
    // spawned.
    sliderCaption = strikerPowerView->gameObject.Find("sliderCaption");
    tutorialPopUp = Find("tutorialPopUp").Add<TutorialPopUp>();
    tutorialMessageView = Find("tutorialMessageView").Add<TutorialMessageView>();
}

void TutorialView::ResetAnimationSprites() {
    for (const Image& image : {handImage, fingerImage, handleImage}) image.SetActive(false);
    sliderCaption.SetActive(true);
    // The view can be reset while no lesson manager exists.
    if (TutorialManager* lesson = TutorialManager::Instance) lesson->HideDemonstrationAimLine();
}

// The demonstration lies over the real slider's travel, from one of its ends to the other.
void TutorialView::PoseSliderDemonstration(float share, float press) const {
    const GameObject& slider = strikerPowerView->gameObject;
    const Vec2 left = slider.Find("leftEnd").Position();
    const Vec2 right = slider.Find("rightEnd").Position();
    sliderDemonstration.SetWidth(Distance(left, right));
    sliderDemonstration.SetPosition((left + right) / 2.0f);
    // With ends at x 100 and 300, a share of 0.25 puts the handle at 150, on a track 200 wide
    // centred at 200.
    demonstrationHandle.SetPosition(left + (right - left) * share);
    CanvasGroup(*handImage).SetAlpha(press);
    // A press of 0.5 gives a half transparent hand at scale 1.15, midway between 1.3 and 1.
    handImage->SetLocalScale(Lerp(kHoverScale, 1.0f, press));
}

TutorialUIManager::TutorialUIManager(GameObject& object) : Component(object) {
    object.Spawn<screens::GamePlayBackground>();
    tutorialView = object.Spawn<TutorialView>();
}

}  // namespace game::challenge

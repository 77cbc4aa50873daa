/*
 * Both public overloads turn the subtitle into finished text and pass it to one private method.
 * That method switches on the widgets for the parts that are present, opens the popup and starts a
 * coroutine that hides it after kShowSeconds.
 */
#include "game/screens/match/InGameMessageView.h"

#include "game/core/text/LocalizationManager.h"

namespace game::screens {
namespace {

using core::LocalizationManager;

constexpr float kShowSeconds = 2;

}  // namespace

void InGameMessageView::ShowView(std::string_view title, std::string_view subTitle, const Sprite& picture,
                                 bool isPositive) {
    Show(title, LocalizationManager::GetTranslation(subTitle), picture, isPositive);
}

void InGameMessageView::ShowView(std::string_view title, int points, std::string_view subTitle, const Sprite& picture,
                                 bool isPositive) {
    Show(title, LocalizationManager::GetTranslation(subTitle, "{SCORE}", std::to_string(points)), picture, isPositive);
}

// The title arrives as a term and is translated here, but the subtitle is already translated, with
// its points filled in, and must not be looked up again.
void InGameMessageView::Show(std::string_view title, std::string_view subTitleText, const Sprite& picture,
                             bool isPositive) {
    const bool hasPicture = !picture.empty();
    textTitle.SetActive(!title.empty());
    textTitle.SetText(LocalizationManager::GetTranslation(title));
    goSubTitleWithImage.SetActive(hasPicture);
    textSubTitleWithImage.SetActive(!subTitleText.empty());
    // The subtitle has two widgets, one beside the picture and one for a banner without a picture.
    // With a picture this one stays off and the text goes to the other.
    textSubTitle.SetActive(!hasPicture && !subTitleText.empty());
    (hasPicture ? textSubTitleWithImage : textSubTitle).SetText(subTitleText);
    if (hasPicture) imageToShow.SetSprite(picture);
    Widget(gameObject).Set("isPositive", isPositive);

    popUpAnimation->CancelHide();
    popUpAnimation->ShowView();
    StartCoroutine(HideLater());
}

Routine InGameMessageView::HideLater() {
    co_await RealSeconds(kShowSeconds);
    popUpAnimation->HideView();
}

}  // namespace game::screens

/*
 * Takes a banner through opening, staying and closing. The longer ShowPanel stores the texts, the
 * mode and the action, then calls the shorter one, which can also replay the banner with what was
 * stored.
 */
#include "game/shop/results/CommonWinLoseAnimation.h"

#include "game/core/text/LocalizationManager.h"

namespace game::shop {
namespace {

constexpr float kStaySeconds = 3;
constexpr float kOutSeconds = 1;

}  // namespace

void CommonWinLoseAnimation::ShowPanel(Color lineColor, std::string_view title, std::string_view subTitle,
                                       bool autoAnimate, Action action) {
    mainText.SetText(core::LocalizationManager::GetTranslation(title));
    subRow.SetActive(!subTitle.empty());
    if (!subTitle.empty()) subText.SetText(core::LocalizationManager::GetTranslation(subTitle));
    panelAnimation.Set("lineColor", lineColor);
    panelAnimation.Set("leaveSeconds", kLeaveSeconds);
    animateOutAutomatically = autoAnimate;
    outAction = std::move(action);
    ShowPanel();
}

void CommonWinLoseAnimation::ShowPanel() {
    isLeaving = false;
    gameObject.SetActive(true);
    panelAnimation.Play("in");
    if (animateOutAutomatically) Invoke(kStaySeconds, [this] { HidePanel(); });
}

void CommonWinLoseAnimation::HidePanel() {
    isLeaving = true;
    StopAllCoroutines();
    panelAnimation.Play("out");
    // The closing clip is told to take 0.26 seconds, but the object stays active for a full
    // second, so the action runs well after the banner has closed.
    Invoke(kOutSeconds, [this] {
        Call(outAction);
        gameObject.SetActive(false);
    });
}

void CommonWinLoseAnimation::Dismiss() {
    // Without the isLeaving check a second call would start the closing clip over.
    if (gameObject.IsActiveInHierarchy() && !isLeaving) HidePanel();
}

}  // namespace game::shop

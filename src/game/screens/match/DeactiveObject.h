#pragma once

#include "game/core/views/BaseView.h"

namespace game::screens {

/// A label that fades in, stays a while, fades out and switches itself off.
class DeactiveObject : public core::BaseView {
public:
    DeactiveObject(GameObject& object, float timeToDeactivate) : BaseView(object), timeToDeactivate(timeToDeactivate) {}

    void ShowView() override;
    /// `message` is already translated.
    void ShowView(float waitTime, std::string_view message);

private:
    void OnEnable() override { StartCoroutine(ShowForAWhile()); }
    void ShowAfter(float waitTime);
    Routine ShowForAWhile();

    CanvasGroup canvasGroup{gameObject};
    Text messageToSet{Find("messageToSet")};
    float timeToDeactivate;
    float startWaitTime = 0;
};

}  // namespace game::screens

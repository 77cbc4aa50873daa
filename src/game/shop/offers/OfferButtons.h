#pragma once

#include "game/Game.h"

namespace game::shop {

/// A button of the home screen that repeats a shop panel's countdown and leads to that panel.
class TimedOfferButton : public Component {
protected:
    TimedOfferButton(GameObject& object, int shopEntry);

private:
    virtual const Text& Countdown() const = 0;

    void OnEnable() override;
    void OnDisable() override;
    void CopyCountdown() const;
    void OnClick() const;

    int shopEntry;
};

class DailyDealUIButton : public TimedOfferButton {
public:
    static constexpr auto kLayout = "shop/DailyDealUIButton";

    explicit DailyDealUIButton(GameObject& object);

private:
    const Text& Countdown() const override;
};

class LimitedTimeUIButton : public TimedOfferButton {
public:
    static constexpr auto kLayout = "shop/LimitedTimeUIButton";

    explicit LimitedTimeUIButton(GameObject& object);

private:
    const Text& Countdown() const override;
};

}  // namespace game::shop

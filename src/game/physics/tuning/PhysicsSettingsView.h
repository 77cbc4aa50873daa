#pragma once

#include "game/core/views/BaseView.h"

namespace game::physics {

class ElementSetting;

/// The developer's panel for changing the physics values during a match. Whoever shows it pauses the turn timer.
class PhysicsSettingsView final : public core::BaseView {
public:
    static constexpr auto kLayout = "physics/PhysicsSettingsView";

    explicit PhysicsSettingsView(GameObject& object);

    /// Beyond either end, the first or last page.
    void ShowThisPage(int pageNumber);

private:
    void OnEnable() override { ShowThisPage(currentSettingPageIndex); }

    void OnButtonClick_Close();
    void OnButtonClick_ResetDefault();

    std::vector<Widget> settingPages = gameObject.FindAll<Widget>("settingPage");
    std::vector<Button> buttons{Find("buttonStrikerPage"), Find("buttonCoinPage"), Find("buttonEnergyPage")};
    std::vector<Ref<ElementSetting>> elements;
    int currentSettingPageIndex = 0;
};

}  // namespace game::physics

#pragma once

#include "game/Game.h"

namespace game::screens {

/// The menu's tab bar, and the one way to select a page. The tabs stand in a row, so widening one moves the others.
class BottomButtonAnimation : public Component {
public:
    BottomButtonAnimation(GameObject& object, Pager pager, int defaultOpenedPanelIndex);

    /// Does nothing for the tab that is selected already.
    void OnButtonClick(int index);
    int CurrentIndex() const { return currentIndex; }
    /// Badges a tab until it is next selected.
    void ShowPromptImage(int index) const { tabs.at(index).Set("prompts", true); }

private:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override { OnMove(scrollSnap.Position()); }

    /// The player has swiped to this page.
    void StartButtonMoveAniamtion(int index);
    void OnMove(float pagerPosition);
    void CheckForPromptImage(int index) { tabs.at(index).Set("prompts", false); }
    void Select(int index);
    void SetDefaultActivePanelButton(int index);
    Routine AnimateSelection(int index, int previous);
    /// From 0 at rest to 1 when selected.
    void PoseTab(int index, float selection) const;

    Pager scrollSnap;
    std::vector<Button> tabs;
    Widget imageButtonSelect{Find("imageButtonSelect")};
    int currentIndex;
};

}  // namespace game::screens

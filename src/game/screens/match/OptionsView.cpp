/*
 * Connects the switches and buttons of the match settings to the stored data. The switches are
 * loaded from that data whenever the popup is enabled, and a change is written back at once, so
 * closing has nothing to save.
 */
#include "game/screens/match/OptionsView.h"

#include "game/core/SoundManager.h"
#include "game/core/Utility.h"
#include "game/core/data/DataManager.h"
#include "game/core/match/GameManager.h"

namespace game::screens {

using core::DataManager;
using core::SoundManager;

OptionsView::OptionsView(GameObject& object) : MatchPopup(object) {
    toggleSound.OnChange(this, [](bool isOn) {
        SoundManager::PlayButtonSFX();
        // ToggleSound takes no value, so it is called only when the switch and the stored setting
        // differ. If they already agree, the setting is left alone.
        if (isOn != DataManager::Instance->Sound.Get()) SoundManager::ToggleSound();
    });
    toggleChat.OnChange(this, [](bool isOn) {
        SoundManager::PlayButtonSFX();
        DataManager::Instance->IgnoreChatMessage = isOn;
    });
    toggleStriker.OnChange(this, [](bool isOn) {
        SoundManager::PlayButtonSFX();
        DataManager::Instance->TapToPlaceStriker = isOn;
    });
    Button(Find("buttonClose")).OnClick(this, [this] { OnClose(); });
    Button(Find("buttonWin")).OnClick(this, &OptionsView::Win);
    Button(Find("buttonLose")).OnClick(this, &OptionsView::Lose);
    Find("developerButtons").SetActive(core::Utility::IsDeveloperMode());
}

void OptionsView::OnEnable() {
    const auto& data = *DataManager::Instance;
    toggleSound.SetOn(data.Sound);
    toggleChat.SetOn(data.IgnoreChatMessage);
    toggleStriker.SetOn(data.TapToPlaceStriker);
}

// The popup is told to close before the result is forced; Lose keeps the same order.
void OptionsView::Win() {
    OnClose();
    core::GameManager::Instance->ForceWin();
}

void OptionsView::Lose() {
    OnClose();
    core::GameManager::Instance->ForceLost();
}

}  // namespace game::screens

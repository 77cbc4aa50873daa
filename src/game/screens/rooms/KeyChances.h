/*
 * Draws a room's key odds for both the room cards and the information popup, hiding each row
 * before it shows those with an entry.
 */
#pragma once

#include "game/Game.h"
#include "game/core/configuration/RoomModel.h"

namespace game::screens {

/// Fills the KeyChances item under `owner`: only the listed keys show.
inline void ShowKeyChances(const GameObject& owner, const std::vector<core::KeyProbablility>& chances) {
    const auto roomKeys = owner.FindAll<Widget>("roomKey");
    for (const Widget& row : roomKeys) row.SetActive(false);
    for (const auto& [keyType, probabilityOfKey] : chances) {
        const auto index = static_cast<size_t>(keyType);
        // The key type's value is the row's index, so a type beyond the layout's last row is
        // skipped.
        if (index >= roomKeys.size()) continue;
        roomKeys[index].SetActive(true);
        Text(roomKeys[index]->Find("textProbability")).SetText(fmt::format("{}%", probabilityOfKey));
    }
}

}  // namespace game::screens

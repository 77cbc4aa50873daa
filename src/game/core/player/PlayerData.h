#pragma once

#include "base/Strings.h"
#include "game/Game.h"
#include "game/core/Enums.h"

namespace game::core {

/// Who is signed in during this run. It is never stored.
struct PlayerData {
    /// The name to show. The backend holds names with hyphens in place of blanks.
    std::string playerName() const { return _playerName.empty() ? "Player" : base::ReplaceAll(_playerName, "-", " "); }
    void SetPlayerName(std::string name) { _playerName = std::move(name); }

    LoginType loginType = LoginType::NONE;
    /// The backend's account id; empty until the login has completed, and after a logout.
    std::string _id;
    std::string userId;
    Sprite spritePicture;
    std::string imageURL;
    std::string facebookId;

private:
    std::string _playerName;
};

}  // namespace game::core

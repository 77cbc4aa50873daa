#pragma once

#include "game/rules/modes/BaseGameMode.h"

namespace game::rules {

/// Two people at one device. Nothing of their match is booked or saved.
class OfflineGameMode : public BaseGameMode {
public:
    explicit OfflineGameMode(GameObject& object);

    void StartGame() override;
    void PlayAgain() override;

private:
    void SeatPlayers();
};

}  // namespace game::rules

#pragma once

#include "game/Game.h"

namespace game::core {

/// Edits the statistics that the rank is worked out from, and saves them.
class TempSetPlayerData : public Component {
public:
    explicit TempSetPlayerData(GameObject& object);

private:
    void OnEnable() override;
    void OnSaveData();

    InputField inputTotalGames{Find("inputTotalGames")};
    InputField inputTotalGamesForLastFiveDays{Find("inputTotalGamesForLastFiveDays")};
    InputField inputTotalWin{Find("inputTotalWin")};
    InputField inputTotalActiveDays{Find("inputTotalActiveDays")};
    InputField inputTotalLastTenGamesWin{Find("inputTotalLastTenGamesWin")};
};

}  // namespace game::core

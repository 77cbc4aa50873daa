#pragma once

#include "game/Game.h"
#include "game/economy/chests/Chest.h"
#include "game/economy/chests/KeyRewardData.h"

namespace game::economy {

/// The key chests and the number of keys that any of them asks for. That number rises with each opening, and falls
/// back to one when the window that the first opening began has run out on the server's clock.
class ChestManager : public Component {
public:
    static inline Ref<ChestManager> Instance;
    /// Once a second while the window runs, with the time left as "hh:mm:ss".
    static inline Event<const std::string&> onTimeChange;

    explicit ChestManager(GameObject& object);

    Chest& GetChest(core::ChestType chestType) const;
    Chest& GetChest(core::KeyType keyType) const;
    bool IsAnyChestAvailable() const;

    /// Restores a saved requirement, if the window that began at `time` still runs.
    void SetChestData(const std::string& time, int requirement);
    /// Raises the requirement, and begins the window when none runs.
    void OnOpenedWithKeys();

    bool IsTimerOn() const { return !CheckIfCurrentTimeIsGreaterThanResetTime(); }
    double GetRemainingSeconds() const;

    KeyRewardData keyRewardData;
    std::vector<Ref<Chest>> chests;
    int keyMultiplier = 1;
    int numberOfKeyRequiredToOpen = 1;
    /// The requirement stops rising once it has reached or passed this.
    int maxNumberOfKeys = 1;
    int numberOfMinutesToReset = 0;

private:
    void Awake() override { Instance = this; }
    void Start() override;

    bool CheckIfCurrentTimeIsGreaterThanResetTime() const { return GetRemainingSeconds() <= 0; }
    void RunWindow(const std::string& startTime);
    void EndWindow();
    void OnTimeTick(int seconds);
    void ResetChest();

    bool isChestOpenedForFirstTimeAfterReset = true;
    std::optional<DateTime> chestTapDateTime;
};

}  // namespace game::economy

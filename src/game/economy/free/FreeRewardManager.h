#pragma once

#include "game/Game.h"
#include "game/economy/free/FreeRewardData.h"

namespace game::economy {

/// Free coins once a cool-down, more with each collection, and a ladder of rewards for videos watched one after
/// another. Both belong to one cycle on the server's clock, which begins with the first collection of either; when it
/// ends, the ladder starts again from its first step and the free coins from their base amount.
class FreeRewardManager : public Component {
public:
    static constexpr char TIME_SEPERATOR = '!';

    static inline Ref<FreeRewardManager> Instance;
    // Once a second while the time runs, with what is left as "hh:mm:ss".
    static inline Event<const std::string&> onFreeCoinsTimeChange;
    static inline Event<const std::string&> onAdsRewardsTimeChange;
    static inline Event<> onUpdateUI;

    explicit FreeRewardManager(GameObject& object);

    /// Picks up the times in the player's record, which may be blank.
    void OnZarideDataFetched();
    void OnFreeCoinsRewardSuccessfull();
    /// The video for that step of the ladder has been watched.
    void OnAdsRewardSuccessfull(int index);

    /// The ladder of the player's level, or else the last.
    const WatchAdRewardData& GetMyRewardData() const;
    bool IsAnyRewardAvailable() const;
    /// The countdowns as the ticks will show them, for a view that must not wait for the next one.
    std::string FreeCoinsTimeLeft() const;
    std::string LadderTimeLeft() const;
    void ResetFreeCoinsStatus(bool isAvailable) { isFreeCoinsAvailable = isAvailable; }

    bool isFreeCoinsAvailable = false;
    int currentFreeRewardClaimStatus = 0;
    int currentAdRewardClaimStatus = 0;
    int freeCoinsAmountToGive = 0;
    /// When the running cool-down and the running cycle began; "" for none.
    std::string freeCoinsTapTime;
    std::string overAllTapTime;
    FreeRewardData freeRewardData;

private:
    void Awake() override { Instance = this; }

    void CheckFreeCoins(const std::string& start);
    void CheckOverAll(const std::string& start);
    void ResetWatchAdsStatus();
    void StartOverAllCycle();
    void SetTimeString() const;
    void UpdateFreeCoinsAmount();
    void LoadCounters(bool both);
    void GiveKey(FreeRewardType type) const;

    void OnFreeCoinsTick(int seconds);
    void OnLadderTick(int seconds);
    /// Seconds left of `minutes` from `start`; 0 or less when none are.
    std::int64_t RemainingSeconds(const std::optional<DateTime>& start, int minutes) const;

    std::optional<DateTime> freeCoinsTapDateTime;
    std::optional<DateTime> overAllTapDateTime;
};

}  // namespace game::economy

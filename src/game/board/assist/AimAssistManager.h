#pragma once

#include "game/Game.h"
#include "game/board/assist/AimAssistDataModel.h"

namespace game::board {

/// The aim help of online matches: on for one shot, free a few times and then paid in gems at a rising price.
class AimAssistManager final : public Component {
public:
    static inline Ref<AimAssistManager> Instance;
    static inline Event<> onAimAssistEnable;
    /// The striker was hit or the turn ended.
    static inline Event<> onAimAssistConsumed;
    /// A turn started or resumed.
    static inline Event<> onAimAssistUpdate;

    explicit AimAssistManager(GameObject& object);

    // These do nothing unless the match counts as online.
    static void RaiseOnAimAssistEnable();
    static void RaiseOnAimAssistConsumed();
    static void RaiseOnAimAssistUpdate();

    bool CanUseAimAssist() const;
    bool IsFree() const;
    bool IsAimAssitOnBoarding() const { return IsFree(); }
    /// The free uses left or, when there are none, the price.
    std::string GetAimAssistCost() const;
    /// Switches it on if the player can use it.
    bool OnUseAimAssist();

    /// For a new match.
    void ResetAimAssistCost();
    /// For a rejoined match, with the stored price; -1 stands for the base price.
    void ResetAimAssistCost(int aimAssistCost);
    void SetAimAssistBasicCosts(int baseCost, int maxCost);

    AimAssistDataModel aimAssistData;
    int currentAimAssistCost = 0;
    bool isAimAssistOn = false;
    /// The next shot reports to analytics whether the help worked.
    bool isCheckEvent = false;

private:
    void Awake() override { Instance = this; }
    void OnEnable() override;
    void OnDisable() override;

    void SwitchOn();
    void SwitchOff();
    void OnTurn();
    void CheckForAimAssistReuse();
    void SpendFreeUse();
    /// False when the record cannot pay.
    bool SpendGems();
};

}  // namespace game::board

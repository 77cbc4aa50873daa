#pragma once

#include "game/economy/catalogue/PucksData.h"

namespace game::economy {

BOOST_DEFINE_ENUM_CLASS(PuckState, LOCKED, UNLOCKED)

/// A puck set of which the player holds cards.
struct PuckInventoryInfo {
    /// Throws when the catalogue has no such set.
    PuckInventoryInfo(int puckId, int numberOfPuckCards);

    void Init();
    void AddCards(int cards);
    void UpdateCardStatus();

    bool IsUnlocked() const { return currentPuckState == PuckState::UNLOCKED; }
    const PuckInfo& GetMyPuckInfo() const;

    /// Whether `a` is shown before `b`.
    static bool ComparisionFunction(const PuckInventoryInfo& a, const PuckInventoryInfo& b, int equippedId);

    int puckId;
    int numberOfPuckCards;
    PuckState currentPuckState = PuckState::LOCKED;
    bool isNewCard = false;
};

}  // namespace game::economy

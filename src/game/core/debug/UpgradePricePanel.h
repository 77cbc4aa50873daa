#pragma once

#include "game/Game.h"
#include "game/economy/catalogue/BaseItemInfo.h"

namespace game::core {

/// Works out the gem price of the cards that a striker's level lacks, for a rarity and two card counts, as the
/// equipment screen charges it. The figures go to the log and onto the panel.
class UpgradePricePanel : public Component {
public:
    explicit UpgradePricePanel(GameObject& object);

private:
    void OnEnable() override;
    void SelectRarity(economy::RarityType rarity);
    void OnCalculate();

    std::vector<Button> rarityButtons;
    InputField inputRequiredCards{Find("inputRequiredCardsToUpgrade")};
    InputField inputCurrentCards{Find("inputCurrentNumberOfCards")};
};

}  // namespace game::core

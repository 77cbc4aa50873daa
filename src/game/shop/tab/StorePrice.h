#pragma once

#include "game/Game.h"

namespace game::services {
struct ProductData;
}

namespace game::shop {

/// Writes a product's price on its own object: in dollars at first, and in the store's words once the store is ready.
class StorePrice : public Component {
public:
    using Component::Component;

    void Show(const services::ProductData& product);
    void Show(std::string productId, float defaultPrice);

    /// With a blank between a leading currency sign and the amount.
    static std::string Spaced(std::string_view localizedPrice);

private:
    void Update() override;

    Text text{gameObject};
    std::string productId;
};

/// A pack's percentage, hidden when there is none.
void ShowOfferBadge(const Text& badge, int offer);

}  // namespace game::shop

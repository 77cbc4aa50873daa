#pragma once

#include "game/Game.h"
#include "game/economy/inventory/PuckInventoryInfo.h"
#include "game/economy/inventory/StrikerInventoryInfo.h"

namespace game::economy {

struct InventoryText;

/// Keeps the inventory as one text, on the device and in the player record.
class InventoryDataConverter : public Component {
public:
    struct Equipment {
        StrikerInventoryInfo striker;
        PuckInventoryInfo puck;
    };

    static inline Ref<InventoryDataConverter> Instance;

    using Component::Component;

    /// Writes the text to both places. Sending the record to the backend is up to the caller.
    void SetInventoryData() const;
    std::string ConvertInventory() const;
    /// Replaces the inventory at login: from the device's text if that is sound, else from the record's, or from the
    /// starting text when the record has none. False, with nothing changed, when that text is bad too.
    [[nodiscard]] bool ConvertInventory(std::string_view recordText);

    /// What another player has equipped. Whatever is unreadable or unknown gives the catalogue's item 0.
    static Equipment GetInventoryInfo(std::string_view text);

private:
    void Awake() override { Instance = this; }
    static void Adopt(const InventoryText& inventory);
};

}  // namespace game::economy

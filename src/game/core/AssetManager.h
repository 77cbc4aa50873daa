#pragma once

#include "game/Game.h"

namespace game::core {

struct SpriteRegistry {
    // By item id.
    std::vector<Sprite> strikerSprites;
    std::vector<Sprite> puckShopSprites;
    std::vector<Sprite> tempPuckSprites;

    // By room tier.
    std::vector<Sprite> carromSprites;
    std::vector<Sprite> powerSliderBgSprites;
    std::vector<Sprite> coinCountBgSprites;
    std::vector<Sprite> winCoinBgSprites;
    std::vector<Sprite> gameplayCoinGlowSprites;
    std::vector<Sprite> roomSprites;
    std::vector<Sprite> roomMatchmakingSprites;
    std::vector<Color> bgColors;
    std::vector<Color> glowColors;

    // By KeyType.
    std::vector<Sprite> keySprites;
    std::vector<Sprite> chestSprites;

    /// The three variants, then two against two.
    std::vector<Sprite> spriteGameModes;
    Sprite spriteDefaultAvtaar;
    std::vector<Sprite> spriteAvtars;
};
BOOST_DESCRIBE_STRUCT(SpriteRegistry, (),
                      (strikerSprites, puckShopSprites, tempPuckSprites, gameplayCoinGlowSprites, carromSprites,
                       powerSliderBgSprites, coinCountBgSprites, winCoinBgSprites, roomSprites, roomMatchmakingSprites,
                       bgColors, glowColors, keySprites, chestSprites, spriteGameModes, spriteDefaultAvtaar,
                       spriteAvtars))

/// The pictures and colours of assets/data/sprites.json.
class AssetManager : public Component, public SpriteRegistry {
public:
    static inline Ref<AssetManager> Instance;

    explicit AssetManager(GameObject& object);

    /// The entry at `index`, or the first when the list has none there. Indexes may come from other players.
    template <class Entry>
    static const Entry& At(const std::vector<Entry>& list, int index) {
        return list.at(index >= 0 && index < std::ssize(list) ? index : 0);
    }

    /// The entry of the selected room tier; offline, the first.
    const Sprite& GetSpriteFromList(const std::vector<Sprite>& spriteList) const {
        return At(spriteList, CurrentTier());
    }
    Color GetColor(const std::vector<Color>& colorList) const { return At(colorList, CurrentTier()); }
    const Sprite& GetCurrentGameModeSprite() const;

private:
    static int CurrentTier();

    void Awake() override { Instance = this; }
};

}  // namespace game::core

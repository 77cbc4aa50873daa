#pragma once

#include "game/Game.h"

namespace game::screens {

/// The pot of an online match. In any other match it switches itself off.
class BetHolder : public Component {
public:
    explicit BetHolder(GameObject& object);

private:
    void OnEnable() override;
    void OnDisable() override;
    void SetData();
    void SetSprites();

    Text textWinAmount{Find("textWinAmount")};
    Image imageWinCoinBg{Find("imageWinCoinBg")};
    std::vector<Image> imageCoinGlows = gameObject.FindAll<Image>("imageCoinGlow");
};

}  // namespace game::screens

#pragma once

#include "game/Game.h"

namespace game::board {
class Coin;
class InputButtonUI;
}  // namespace game::board

namespace game::screens {

/// A developer's switch, on its button: while it is on the clock stands still and coins can be dragged about.
class CoinTapMode : public Component {
public:
    CoinTapMode(GameObject& object, board::InputButtonUI& inputButton);

private:
    void OnCoinTapModeClick();
    void ShowState();
    void OnDown();
    void OnUp();

    Button coinTapButton{gameObject};
    Ref<board::InputButtonUI> inputButton;
    Ref<board::Coin> updatedCoin;
    bool isCoinTapModeOn = false;
};

}  // namespace game::screens

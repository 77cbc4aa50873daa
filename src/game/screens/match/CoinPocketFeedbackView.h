#pragma once

#include "game/Game.h"
#include "game/core/Enums.h"

namespace game::screens {

class PlayerTeamView;

/// Flies coins between the board and the team panels. Positions are in the board's world.
class CoinPocketFeedbackView : public Component {
public:
    static constexpr auto kLayout = "screens/CoinPocketFeedbackView";

    using Component::Component;

    /// From a pocket to a team's panel.
    void Show(core::CoinType coinType, Vec2 from, PlayerTeamView* to);
    // Back onto the board. `onComplete` runs even when no image is free to fly.
    void Show(core::CoinType coinType, PlayerTeamView* from, Vec2 to, Action onComplete);
    void Show(core::CoinType coinType, Vec2 from, Vec2 to, Action onComplete);

    void SetCoinSprite(core::CoinType coinType, int puckIndex);

private:
    struct Flight {
        Vec2 from;
        Vec2 to;
        bool popsOnLanding = false;
        Action onComplete{};
    };

    Image FreeImage(core::CoinType coinType) const;
    void Launch(core::CoinType coinType, Flight flight);
    Routine Fly(Image image, Flight flight);

    // An image is free while it is hidden.
    std::vector<Image> imageCoinA = gameObject.FindAll<Image>("imageCoinA");
    std::vector<Image> imageCoinB = gameObject.FindAll<Image>("imageCoinB");
    Image imageCoinKing{Find("imageCoinKing")};
};

}  // namespace game::screens

#pragma once

#include "game/Game.h"

namespace game::shop {

/// A flock of coins, gems or keys that flies to a counter. The pictures live under its object, a canvas item.
class CoinCollectAnimation : public Component {
public:
    struct Settings {
        Sprite sprite = "icons/coin";
        /// The seconds of one flight.
        float speed = 0.9f;
        /// The seconds between the starts of two flights.
        float interval = 0.04f;
        /// How far from the middle point a flight may bend.
        float radius = 300;
        int count = 10;
        Gradient colorOverLifetime{{0, kWhite}};
        float startScale = 0;
        float endScale = 1;
        Curve scaleCurve{{0, 0}, {0.2f, 1.2f}, {0.7f, 1}, {1, 0.7f}};
        Curve moveCurve = ease::InOut();
    };

    CoinCollectAnimation(GameObject& object, Settings initial);

    /// Starts every picture afresh from `startPos`.
    void PlayMove();

    Settings settings;
    Ref<GameObject> startPos;
    /// Flights bend around the start when this is absent.
    Ref<GameObject> midPos;
    Ref<GameObject> endPos;

private:
    struct Flight {
        Image picture;
        Vec2 bend{0};
    };

    void OnEnable() override;
    void MakeInstances();
    void CalculatePositions();
    void SetInitialParameters();
    Routine Move();
    Routine MoveEach(Flight flight);
    void Pose(const Flight& flight, float progress) const;

    std::vector<Flight> flights;
    Vec2 startPosition{0};
    Vec2 endPosition{0};
};

}  // namespace game::shop

#pragma once

#include "game/board/pockets/CarromHole.h"

namespace game::board {

class Carrom;

enum class CarromType {
    NONE,
    CIRCULER,
    ROUNDED_RECTANGLE,
    DEFAULT_SQUARE,
    DEFAULT_SQUARE_WITHOUT_HOLES,
    DEFAULT_SQUARE_FOR_LEVELS
};

struct CarromData {
    CarromType carromType = CarromType::NONE;
    Ref<GameObject> carromObject;
    float worldWidth = 0;
};

/// The scene's boards and the picture that they share, which darkens while the aim help is on.
class CarromsHolder final : public Component {
public:
    static inline Ref<CarromsHolder> Instance;

    /// Builds a board of that type and makes it the one in use.
    CarromsHolder(GameObject& object, CarromType type, const HoleFactory& addHole);

    void SetCarromSprite();
    void EnableCarrom(CarromType type);
    const CarromData* GetCarromData(CarromType type) const;
    Carrom* GetCarrom(CarromType type) const;
    void ResetCarroms();
    void ColorIn();
    void ColorOut();

private:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    Routine ChangeColor(Color from, Color to);

    std::vector<CarromData> carromDatas;
    Ref<SpriteRenderer> spriteCarrom;
    RoutineHandle colorChangeCoroutine;
    bool isColoredIn = false;
};

}  // namespace game::board

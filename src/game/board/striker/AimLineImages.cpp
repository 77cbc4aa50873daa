/*
 * Builds the pictures of an aim line once, and afterwards only resizes, moves and tints them. The
 * power circle and its wave hang on the object itself, the rest on a child that turns with the
 * aim, so one rotation points them all. Power picks a single scale, from which the circle's radius
 * and the lengths of the band and the dots follow.
 */
#include "game/board/striker/AimLineImages.h"

#include "game/board/Layers.h"
#include "game/board/striker/StrikerSettings.h"

namespace game::board {
namespace {

constexpr float kDotSize = 0.15f;
constexpr float kDotSpacing = 0.215f;
constexpr float kBandWidth = 0.15f;
constexpr float kKnobSize = 0.37f;
constexpr float kArrowSize = 0.36f;
/// Of the power circle's diameter.
constexpr float kWaveShare = 0.68f;
constexpr Color kWaveColor = Color::Hex(0xF2601A, 0.25f);
// A picture with its pivot at the foot grows forward as its height changes, and the band, with its
// pivot at the head, grows backward, so neither has to be moved.
constexpr Vec2 kFoot{0.5f, 0};
constexpr Vec2 kHead{0.5f, 1};

float FullRadius() {
    return StrikerSettings::Get().scaleToDistConverter;
}

Color ColorOf(float power) {
    const StrikerSettings& settings = StrikerSettings::Get();
    return Lerp(settings.lowPowerColor, settings.highPowerColor, power);
}

}  // namespace

// Members are initialised in the order of their declaration, so the line's parent must stay
// declared before its pictures, and the circle before the wave.
AimLineImages::AimLineImages(GameObject& object)
    : Component(object),
      mainLineSpriteParent([&]() -> GameObject& {
          GameObject& line = object.CreateChild("line");
          line.layer = object.layer;
          return line;
      }()),
      circleSprite(AddPicture(object, "aim/power", Vec2(2 * FullRadius()), SortingOrder::kPowerCircle)),
      wave(AddPicture(circleSprite.gameObject, "effects/disc", circleSprite.size * kWaveShare,
                      SortingOrder::kPowerCircle + 1)),
      band(AddPicture(mainLineSpriteParent, "aim/band", {kBandWidth, FullRadius()}, SortingOrder::kAimLine, kHead)),
      knob(AddPicture(mainLineSpriteParent, "aim/knob", Vec2(kKnobSize), SortingOrder::kAimLine + 1)),
      mainLineDots(AddDottedLine(mainLineSpriteParent)),
      triangle(AddPicture(mainLineSpriteParent, "aim/arrow", Vec2(kArrowSize), SortingOrder::kAimLine + 1)),
      dottedLine(AddDottedLine(mainLineSpriteParent)) {
    wave.color = kWaveColor;
}

SpriteRenderer& AimLineImages::AddPicture(GameObject& parent, Sprite sprite, Vec2 size, int order, Vec2 pivot) {
    GameObject& child = parent.CreateChild({});
    child.layer = parent.layer;
    auto& picture = child.Add<SpriteRenderer>(std::move(sprite), size, order);
    picture.pivot = pivot;
    return picture;
}

SpriteRenderer& AimLineImages::AddDottedLine(GameObject& parent) {
    SpriteRenderer& dots = AddPicture(parent, "aim/dot", Vec2(kDotSize), SortingOrder::kAimLine, kFoot);
    dots.tileSpacing = kDotSpacing;
    return dots;
}

void AimLineImages::Draw(float power, float angle) {
    const StrikerSettings& settings = StrikerSettings::Get();
    const float scale = Lerp(settings.circleSpriteScaleRange.x, settings.circleSpriteScaleRange.y, power);
    // The circle's unscaled radius is scaleToDistConverter, so this length is also its scaled
    // radius, and the knob and the arrow sit on its rim. With a scale range of 0.5 to 1.5 and a
    // converter of 2, power 0.5 gives scale 1 and length 2.
    const float length = scale * settings.scaleToDistConverter;

    mainLineSpriteParent.SetLocalRotation(angle);
    circleSprite.gameObject.SetLocalScale(scale);
    wave.gameObject.SetActive(true);
    band.size.y = length;
    knob.gameObject.SetLocalPosition({0, -length});
    mainLineDots.size.y = length;
    mainLineDots.color = triangle.color = ColorOf(power);
    triangle.gameObject.SetLocalPosition({0, length});
    dottedLine.gameObject.SetLocalPosition({0, length + settings.dottedLineHeightOffset});
    dottedLine.gameObject.SetActive(true);
}

// Draw turns both back on, so this must be called after it.
void AimLineImages::HideExtension() {
    wave.gameObject.SetActive(false);
    dottedLine.gameObject.SetActive(false);
}

}  // namespace game::board

#include "game/shop/results/ChestKeyBar.h"

#include "engine/render/ParticleSystem.h"
#include "game/core/AssetManager.h"
#include "game/shop/results/Celebration.h"
#include "game/shop/tweens/ColorLerpWithCurve.h"
#include "game/shop/tweens/UIPerfectFill.h"

namespace game::shop {
namespace {

constexpr float kPulseSeconds = 0.18f;
constexpr float kPulseScale = 1.2f;
constexpr float kFillSeconds = 0.7f;
constexpr Vec2 kSparkleArea{200, 30};
constexpr Color kGlow = Color::Hex(0xFFD35C);

}  // namespace

ChestKeyBar::ChestKeyBar(GameObject& object)
    : Component(object),
      chestFill(Find("chestFill").Add<UIPerfectFill>()),
      fillParticle(Find("fillParticle").Add<ParticleSystem>(Celebration::Sparkles(kSparkleArea))),
      fillGlow(
          Find("fillGlow")
              .Add<ColorLerpWithCurve>(ColorLerpWithCurve::Settings{.colors = {{0, kGlow.WithAlpha(0)}, {1, kGlow}},
                                                                    .speed = 1 / kFillSeconds,
                                                                    .animationCurve = ease::Pulse(),
                                                                    .disableScriptAfterAnimation = true,
                                                                    .startsEnabled = false})) {
    Button(Find("chestButton")).OnClick(this, &ChestKeyBar::OnChestTap);
    openButton.OnClick(this, &ChestKeyBar::OnOpenChest);
}

void ChestKeyBar::SetChestAndKey(core::KeyType keyType) {
    gotKeyType = keyType;
    const auto& assets = *core::AssetManager::Instance;
    const Sprite& key = core::AssetManager::At(assets.keySprites, static_cast<int>(keyType));
    keyImage.SetSprite(key);
    fillBarKeyImage.SetSprite(key);
    chestImage.SetSprite(core::AssetManager::At(assets.chestSprites, static_cast<int>(keyType)));
    ReadKeys();
}

void ChestKeyBar::UpdateChest() {
    ReadKeys();
    OnChestAnimationOver(false);
    Play();
}

void ChestKeyBar::ReadKeys() {
    // TODO(economy): currentKey = the keys held for ChestManager's chest of gotKeyType; totalKey = the keys it needs.
    ShowKeys(0);
}

void ChestKeyBar::ShowKeys(float progress) {
    const float keys = float(currentKey) * progress;
    chestFill->Fill(keys / float(totalKey));
    keyText.SetText(fmt::format("{}/{}", static_cast<int>(keys), totalKey));
}

Routine ChestKeyBar::Animate() {
    const auto pulse = [this](float t) { chestImage->SetLocalScale(Lerp(1.0f, kPulseScale, ease::Out().Evaluate(t))); };
    co_await Tween(kPulseSeconds, pulse);
    fillParticle->Play();
    fillGlow->Animate();
    co_await Tween(kFillSeconds, [this](float t) { ShowKeys(ease::Out().Evaluate(t)); });
    fillParticle->Stop();
    co_await Tween(kPulseSeconds, [&](float t) { pulse(1 - t); });
    // TODO(economy): ask the chest's IsChestClaimable instead.
    OnChestAnimationOver(currentKey >= totalKey);
}

void ChestKeyBar::OnChestAnimationOver(bool canOpen) {
    fillBarParent.SetActive(!canOpen);
    openButton.SetActive(canOpen);
    openButton.SetInteractable(canOpen);
}

void ChestKeyBar::OnChestTap() {
    // TODO(shop): CommonUIManager's chestInfoPopUp->ShowChestInfoPopUp for the chest of gotKeyType.
}

void ChestKeyBar::OnOpenChest() {
    // TODO(shop): open the chest of gotKeyType, as the chest information popup's open button does.
}

}  // namespace game::shop

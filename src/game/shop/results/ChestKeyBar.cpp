/*
 * Shows the key that was won and fills a bar towards its chest. SetChestAndKey comes first, since
 * the other steps find the chest through the key type it stores. Play then runs the fill, and at
 * its end the bar gives way to the open button if the chest can be claimed.
 */
#include "game/shop/results/ChestKeyBar.h"

#include "engine/render/ParticleSystem.h"
#include "game/core/AssetManager.h"
#include "game/core/views/CommonUIManager.h"
#include "game/economy/chests/ChestManager.h"
#include "game/shop/chests/ChestInfoPopUp.h"
#include "game/shop/results/Celebration.h"
#include "game/shop/tweens/ColorLerpWithCurve.h"
#include "game/shop/tweens/UIPerfectFill.h"

namespace game::shop {
namespace {

// The pulse runs before and after the fill, so a whole run takes 0.18 + 0.7 + 0.18 = 1.06 seconds.
constexpr float kPulseSeconds = 0.18f;
constexpr float kPulseScale = 1.2f;
constexpr float kFillSeconds = 0.7f;
constexpr Vec2 kSparkleArea{200, 30};
constexpr Color kGlow = Color::Hex(0xFFD35C);

}  // namespace

// The glow's speed is the inverse of the fill time, 1 / 0.7 or about 1.43 passes a second, so that
// one glow lasts as long as one fill.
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
    openButton.OnClick(this, &ChestKeyBar::OnChestTap);
}

void ChestKeyBar::SetChestAndKey(core::KeyType keyType) {
    gotKeyType = keyType;
    const auto& assets = *core::AssetManager::Instance;
    // The enum's value is the index into both sprite lists, so they have to keep the order of
    // KeyType.
    const Sprite& key = core::AssetManager::At(assets.keySprites, static_cast<int>(keyType));
    keyImage.SetSprite(key);
    fillBarKeyImage.SetSprite(key);
    chestImage.SetSprite(core::AssetManager::At(assets.chestSprites, static_cast<int>(keyType)));
    ReadKeys();
}

void ChestKeyBar::UpdateChest() {
    ReadKeys();
    // The last run may have left the button up, so the bar is brought back first or it would fill
    // unseen.
    OnChestAnimationOver(false);
    Play();
}

void ChestKeyBar::ReadKeys() {
    currentKey = ChestOfKey().CurrentNumberOfKeys();
    totalKey = economy::ChestManager::Instance->numberOfKeyRequiredToOpen;
    // Empties the bar, so that the fill starts from nothing and not from the last run's state.
    ShowKeys(0);
}

void ChestKeyBar::ShowKeys(float progress) {
    // With 3 keys of 5 at half progress this is 1.5 keys: the bar stands at 0.3 and the text,
    // which drops the fraction, reads "1/5".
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
    // Runs the same curve backwards, from the full pulse scale down to the normal size.
    co_await Tween(kPulseSeconds, [&](float t) { pulse(1 - t); });
    OnChestAnimationOver(ChestOfKey().IsChestClaimable());
}

void ChestKeyBar::OnChestAnimationOver(bool canOpen) {
    fillBarParent.SetActive(!canOpen);
    openButton.SetActive(canOpen);
    openButton.SetInteractable(canOpen);
}

void ChestKeyBar::OnChestTap() {
    core::CommonUIManager::Instance->chestInfoPopUp->ShowChestInfoPopUp(ChestOfKey());
}

economy::Chest& ChestKeyBar::ChestOfKey() const {
    return economy::ChestManager::Instance->GetChest(gotKeyType);
}

}  // namespace game::shop

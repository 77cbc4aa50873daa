/*
 * Drives the winner screen through its clips: each clip raises events by name, and the handlers
 * here start the next clip, effect or sound. The declaration leads to the winner's badge and
 * confetti, then the prize counts down, coins fly to the winner's box, and the end of that flight
 * starts the key clip. Nearly all of it goes through Winner, which picks a side by isOpponentWin,
 * so the winner has to be set before the animation starts and must not change while it runs.
 */
#include "game/shop/results/GameWinningScreenFX.h"

#include "game/core/AssetManager.h"
#include "game/core/SoundManager.h"
#include "game/core/configuration/RoomManager.h"
#include "game/core/configuration/RoomModel.h"
#include "game/core/data/DataManager.h"
#include "game/core/match/GameManager.h"
#include "game/core/text/LocalizationManager.h"
#include "game/core/views/CommonUIManager.h"
#include "game/economy/chests/ChestManager.h"
#include "game/shop/free/WatchAdRewardView.h"
#include "game/shop/results/Celebration.h"
#include "game/shop/rewards/CoinLerpAnimation.h"
#include "game/shop/rewards/ParticleCoinEffect.h"
#include "game/shop/tweens/AnimateScaleWithCurve.h"
#include "game/shop/tweens/ParticleMoveAnimation.h"

namespace game::shop {
namespace {

using core::LocalizationManager;

// The pot's number counts down over this time, apart from the coins' flight, which keeps its own
// pace.
constexpr float kCounterSeconds = 1.5f;
constexpr float kCoinDelaySeconds = 1;
constexpr float kPaySeconds = 1;
/// The coin flight's pace, in passes per second, and the canvas points that a pass covers.
constexpr float kMinSpeed = 0.6f;
constexpr float kMaxSpeed = 1.6f;
constexpr float kFlightLength = 900;
constexpr Vec2 kPotArea{140, 80};

// 28 particles go off at once in the key's colour and white, and the drag slows them as they
// spread.
ParticleSettings KeyBurst(Color color) {
    return {.colors = {color, kWhite}, .burst = 28, .size = {36, 72}, .speed = {200, 600}, .drag = 2};
}

}  // namespace

// The parameter coinBox hides the member of that name here, so the flight and the ring both aim at
// the box's game object and not at the animation added to it.
GameWinningScreenFX::Side::Side(GameObject& block, GameObject& coinBox, GameObject& coinLayer, GameObject& ringLayer)
    : winnerBadge(block.Find("winText")),
      coinBox(coinBox.Add<CoinLerpAnimation>()),
      playerParticle(block.Find("winParticles").Add<ParticleSystem>(Celebration::ConfettiBurst())),
      coins(coinLayer.Add<ParticleSystem>(Celebration::PrizeCoins())),
      coinFlight(coinLayer.Add<ParticleMoveAnimation>(ParticleMoveAnimation::Settings{.targetPos = coinBox})),
      particleCoinEffect(
          ringLayer.Add<ParticleCoinEffect>(ParticleCoinEffect::Settings{.midPoint = ringLayer, .endPoint = coinBox})) {
}

// Left has to stay first and right second, as Winner takes index 0 for the local player and 1 for
// the opponent.
GameWinningScreenFX::GameWinningScreenFX(GameObject& object)
    : Component(object),
      sides{Side(Find("leftPlayer"), Find("leftCoinBox"), Find("leftCoins"), Find("leftCoinRing")),
            Side(Find("rightPlayer"), Find("rightCoinBox"), Find("rightCoins"), Find("rightCoinRing"))},
      firecrackers(object.AddToAll<ParticleSystem>("firecrackers", Celebration::ConfettiBurst())),
      coinParticle(Find("coinParticle").Add<ParticleSystem>(Celebration::Sparkles(kPotArea))),
      goldKeyEffect(Find("goldKeyEffect").Add<ParticleSystem>(KeyBurst(Color::Hex(0xFFD35C)))),
      epicKeyEffect(Find("epicKeyEffect").Add<ParticleSystem>(KeyBurst(Color::Hex(0xA560F0)))) {
    // A gentle throb of 6 percent at 1.5 passes a second, or one in about 0.67 seconds. It loops,
    // so the coins box needs the Stop in CoinOverAnimation.
    const AnimateScaleWithCurve::Settings throb{
        .startSize = Vec2(1), .endSize = Vec2(1.06f), .speed = 1.5f, .animationCurve = ease::Pulse(), .useLoop = true};
    coinsBox = Find("coinsBox").Add<AnimateScaleWithCurve>(throb, false);
    rematchButton = Find("buttonRematch").Add<AnimateScaleWithCurve>(throb, false);

    // These names must match the events in the clips letter for letter, odd spellings included, or
    // the handler is not called.
    gameOverPanelAnimation.OnEvent("StartWinningDeclaration", this, &GameWinningScreenFX::StartWinningDeclaration);
    gameOverPanelAnimation.OnEvent("SetWinner", this, &GameWinningScreenFX::SetWinner);
    gameOverPanelAnimation.OnEvent("ShawAmountBoxes", this, &GameWinningScreenFX::ShawAmountBoxes);
    gameOverPanelAnimation.OnEvent("CoinStartAnimation", this, &GameWinningScreenFX::CoinStartAnimation);
    gameOverPanelAnimation.OnEvent("PayWinningAmountAnimation", this, &GameWinningScreenFX::PayWinningAmountAnimation);
    gameOverPanelAnimation.OnEvent("PlayKeyEffect", this, &GameWinningScreenFX::PlayKeyEffect);
    gameOverPanelAnimation.OnEvent("CoinOverAnimation", this, &GameWinningScreenFX::CoinOverAnimation);
    gameOverPanelAnimation.OnEvent("AnimationFinish", this, &GameWinningScreenFX::AnimationFinish);
}

void GameWinningScreenFX::SetKeyType(core::KeyType type) {
    myKeyType = type;
    Image(Find("keyImage"))
        .SetSprite(core::AssetManager::At(core::AssetManager::Instance->keySprites, static_cast<int>(type)));
    // The term is made from the enum's name, so EPIC looks up "EPIC KEY". A new key type needs a
    // term of that form.
    Text(Find("keyType")).SetText(LocalizationManager::GetTranslation(fmt::format("{} KEY", base::EnumName(type))));
    // The count is read once, at this call, so a key added later doesn't show.
    const int keys = economy::ChestManager::Instance->GetChest(type).CurrentNumberOfKeys();
    Text(Find("keyNumber")).SetText(LocalizationManager::GetTranslation("You Own : ") + std::to_string(keys));
}

void GameWinningScreenFX::StartWinningDeclaration() {
    gameOverPanelAnimation.Play(isOpponentWin ? "Winner Animation Right" : "Winner Animation Left");
    // The firecrackers are for the local player's win alone; the badge and confetti in SetWinner
    // come for either side.
    if (isOpponentWin) return;
    for (const auto& firecracker : firecrackers) firecracker->Play();
}

void GameWinningScreenFX::SetWinner() {
    Winner().winnerBadge.SetActive(true);
    Winner().playerParticle->gameObject.SetActive(true);
    Winner().playerParticle->Play();
}

void GameWinningScreenFX::CoinStartAnimation() {
    // Without a prize there is nothing to count or fly, so the clip is cut short and the finish is
    // called directly to bring up the rematch button.
    if (isLocalMode) {
        gameOverPanelAnimation.Stop("ShawWinningAmountAnimation");
        AnimationFinish();
        return;
    }
    Winner().particleCoinEffect->MoveParticle();
    core::SoundManager::PlayPotCollectSFX();
    const auto& room = core::GameManager::Instance->currentSelectedRoom;
    // The countdown takes its prize from the room, and without a room it stays at 0. The winner's
    // box counts up to winCoinsAmount instead, which the owner sets.
    StartCoroutine(DoCoinLerp(room ? room->GetWinCoins() : 0));
    coinsBox->Animate();
}

Routine GameWinningScreenFX::DoCoinLerp(int prize) {
    // Falls evenly from the prize to 0, rounded to whole coins: a prize of 500 shows 375 at a
    // quarter of the time.
    co_await Tween(kCounterSeconds, [&](float t) { coinsText.SetNumber(std::llrint(prize * (1.0 - t))); });
}

void GameWinningScreenFX::PayWinningAmountAnimation() {
    // Leaving here also leaves out the key clip, as FlyCoins is what starts it.
    if (winCoinsAmount <= 0) return;
    StartCoroutine(FlyCoins());
    Winner().coinBox->SetNumbers(0, winCoinsAmount, kPaySeconds);
}

Routine GameWinningScreenFX::FlyCoins() {
    // Both coin layers go off first, so that only the winner's shows once the delay is over.
    for (const Side& side : sides) side.coins->gameObject.SetActive(false);
    coinParticle->Play();
    co_await Seconds(kCoinDelaySeconds);
    Winner().coins->gameObject.SetActive(true);
    Winner().coins->Play();
    // Progress sums up speed times frame time, and the speed climbs from 0.6 towards 1.6 passes a
    // second. The first frame at 60 a second adds 0.01, and the loop ends after between 0.6 and
    // 1.7 seconds. The coins get the same pace in canvas points, 0.6 * 900 = 540 a second at
    // first.
    for (float progress = 0, speed = kMinSpeed; progress < 1;) {
        progress += speed * Time::DeltaTime();
        speed = Lerp(kMinSpeed, kMaxSpeed, ease::In().Evaluate(progress));
        Winner().coinFlight->speed = speed * kFlightLength;
        co_await NextFrame();
    }
    StartKeyAnimation();
}

void GameWinningScreenFX::StartKeyAnimation() {
    gameOverPanelAnimation.Play(isOpponentWin ? "RightPlayerGetKeyAnimation" : "LeftPlayerGetKeyAnimation");
}

void GameWinningScreenFX::PlayKeyEffect() {
    // Other key types have no burst, and for them this does nothing.
    if (myKeyType == core::KeyType::EPIC) epicKeyEffect->Play();
    if (myKeyType == core::KeyType::GOLD) goldKeyEffect->Play();
}

void GameWinningScreenFX::CoinOverAnimation() {
    coinsBox->Stop();
    // The sparkles loop, so they would go on without this.
    coinParticle->Stop();
}

void GameWinningScreenFX::AnimationFinish() {
    rematchButton->gameObject.SetActive(true);
    rematchButton->Animate();
    if (isLocalMode) return;
    const auto& rooms = core::RoomManager::Instance->rooms;
    // Offers an ad when the player can't pay the first room's entry: 80 coins against 100 brings
    // it up, exactly 100 doesn't. The check for an empty list has to stay in front, as front() on
    // one is undefined.
    if (!rooms.empty() && core::DataManager::Instance->zaridePlayerData.coins < rooms.front()->GetEntryCoins())
        core::CommonUIManager::Instance->panelWatchAdRewardView->ShowView();
}

}  // namespace game::shop

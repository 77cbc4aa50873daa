/*
 * Plays the game-over panel: marks the winners, counts the pot down while coins fly to their
 * pictures, runs the chest bar and then places the buttons. StartAnimating picks the clip, and the
 * clip's events call the later steps. The state has to be ready before that: OnSetChestData comes
 * before SetDefaults, which reads isChest, and OnSetAdButton before the main clip ends, when its
 * answer decides where the buttons go.
 */
#include "game/shop/results/GameoverAnimation.h"

#include "engine/render/ParticleSystem.h"
#include "game/core/EventManager.h"
#include "game/core/SoundManager.h"
#include "game/core/match/GameManager.h"
#include "game/core/views/GameplayUIManager.h"
#include "game/screens/match/GameOverView.h"
#include "game/shop/results/Celebration.h"
#include "game/shop/results/ChestKeyBar.h"
#include "game/shop/tweens/ParticleMoveAnimation.h"

namespace game::shop {
namespace {

constexpr float kCoinDecreaseSeconds = 1;
constexpr float kCoinFlightSpeed = 1000;
/// How far the rematch button steps aside for the extra-coins button.
constexpr float kRematchShift = 202;

}  // namespace

GameoverAnimation::Side::Side(GameObject& block)
    : winText(block.Find("winText")),
      profileGlow(block.FindAll<Widget>("profileGlow")),
      winEffect(block.AddToAll<ParticleSystem>("winParticles", Celebration::ConfettiBurst())),
      coins(block.AddToAll<ParticleSystem>("coinParticles", Celebration::PrizeCoins())) {
    // Each seat gets a mover of its own, aimed at that seat's picture, so in a team with several
    // seats each player draws their own coins.
    for (const auto& seat : block.FindAll("seat")) {
        seat->Find("coinParticles")
            .Add<ParticleMoveAnimation>(
                ParticleMoveAnimation::Settings{.targetPos = seat->Find("imageProfilePic"), .speed = kCoinFlightSpeed});
    }
}

GameoverAnimation::GameoverAnimation(GameObject& object, PotSound potSound)
    : Component(object), chestBox(Find("chestBox").Add<ChestKeyBar>()), potSound(potSound) {
    // The sides keep the order in which the layout's team blocks are found.
    for (const auto& block : object.FindAll("teamBlock")) sides.emplace_back(*block);
    mainAnim.OnEvent("PlayWinnerParticles", this, &GameoverAnimation::PlayWinnerParticles);
    mainAnim.OnEvent("PlayCoinAnimation", this, &GameoverAnimation::PlayCoinAnimation);
    mainAnim.OnEvent("StopCoinAnimation", this, &GameoverAnimation::StopCoinAnimation);
    mainAnim.OnEvent("PlayChestAnimation", this, &GameoverAnimation::PlayChestAnimation);
    mainAnim.OnEvent("OnMainAnimationOver", this, &GameoverAnimation::OnMainAnimationOver);
}

void GameoverAnimation::OnEnable() {
    // Paired with the removal in OnDisable, so the panel listens only while it is enabled and
    // doesn't sign up twice when shown again.
    core::EventManager::onGameOverPanelUpdate.Add(this, &GameoverAnimation::UpdateChest);
}

void GameoverAnimation::OnDisable() {
    core::EventManager::onGameOverPanelUpdate.RemoveAll(this);
}

void GameoverAnimation::OnSetChestData(bool isOnlineWin) {
    isChest = isOnlineWin;
    // The key type is read only for an online win, and the game-over view must know it by then.
    if (isChest) chestBox->SetChestAndKey(core::GameplayUIManager::Instance->gameOverView->KeyType());
}

void GameoverAnimation::OnSetAdButton() {
    const auto& game = *core::GameManager::Instance;
    // The button's own state counts too. PlaceButtons may switch it off, and calling this after
    // that gives false until the button is active again.
    isAdAvailable = game.isConnectedToInternet && game.IsOnlineGame() && adButton.IsActive();
}

void GameoverAnimation::SetDefaults() {
    for (const Side& side : sides) {
        // Sides are told apart by address, so Winners has to return a reference into this list; a
        // copy would match none.
        const bool hasWon = &side == &Winners();
        side.winText.SetActive(hasWon);
        for (const Widget& glow : side.profileGlow) glow.SetActive(hasWon);
        for (const auto& effect : side.winEffect) effect->gameObject.SetActive(hasWon);
    }
    // A lost match hides the box even if a chest was set.
    chestBox->gameObject.SetActive(isPlayerWinner && isChest);
    totalWinningAmountText.SetNumber(winnerCoins);
}

void GameoverAnimation::StartAnimating() {
    // The clip's values are set before Play, so that it starts with this match's result.
    mainAnim.Set("isPlayerWinner", isPlayerWinner);
    mainAnim.Set("isLocal", isLocalGame);
    if (isLocalGame) {
        mainAnim.Play("local");
        return;
    }
    // The pot sound has two possible moments, here or in PlayCoinAnimation, and potSound picks one
    // so that it doesn't play at both.
    if (potSound == PotSound::AtStart) core::SoundManager::PlayPotCollectSFX();
    mainAnim.Play(isPlayerWinner ? "won" : "lost");
}

void GameoverAnimation::PlayWinnerParticles() {
    for (const auto& effect : Winners().winEffect) effect->Play();
}

void GameoverAnimation::PlayCoinAnimation() {
    if (potSound == PotSound::WithCoins) core::SoundManager::PlayPotCollectSFX();
    for (const auto& coins : Winners().coins) {
        coins->gameObject.SetActive(true);
        // Every winner's coins are put on the pot before they play, so that they spring from there
        // and not from the seat.
        coins->gameObject.SetPosition(Find("pot").Position());
        coins->Play();
    }
    StartCoroutine(CountPrizeDown());
}

Routine GameoverAnimation::CountPrizeDown() {
    // Starts from the full amount that SetDefaults showed and drops fractions: 75 coins at half
    // time show 37, and the end shows 0.
    co_await Tween(kCoinDecreaseSeconds,
                   [this](float t) { totalWinningAmountText.SetNumber(static_cast<int>(winnerCoins * (1.0 - t))); });
}

void GameoverAnimation::StopCoinAnimation() {
    // Goes over both winners and losers, so no coins stay on whichever side played them.
    for (const Side& side : sides) {
        for (const auto& coins : side.coins) {
            coins->Stop();
            coins->gameObject.SetActive(false);
        }
    }
}

void GameoverAnimation::PlayChestAnimation() {
    chestBox->Play();
}

void GameoverAnimation::UpdateChest() {
    // The update event can arrive in a match without a chest, where the bar was never given a key
    // type.
    if (isChest) chestBox->UpdateChest();
}

void GameoverAnimation::OnMainAnimationOver() {
    PlaceButtons(isAdAvailable);
    mainAnim.Play("over");
}

void GameoverAnimation::PlaceButtons(bool showsAdButton) {
    adButton.SetActive(showsAdButton);
    // The rematch button stands in the middle when it is alone and moves 202 aside when the ad
    // button joins it.
    rematchButton->SetLocalPosition({showsAdButton ? kRematchShift : 0, 0});
}

}  // namespace game::shop

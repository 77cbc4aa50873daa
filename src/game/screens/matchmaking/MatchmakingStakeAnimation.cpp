/*
 * Moves the stakes of a matchmaking screen from the seats into the pot. OnOpponentFound puts the
 * figures back to the start and plays a clip; the PlayCoinAnimation clip event then starts the
 * coin streams and the count together. The count reads totalBetCoins at every step, so the owner
 * sets it beforehand.
 */
#include "game/screens/matchmaking/MatchmakingStakeAnimation.h"

#include "game/core/SoundManager.h"

namespace game::screens {
namespace {

using core::SoundManager;

constexpr float kCoinAnimationTime = 1.5f;
constexpr float kFlightSeconds = 0.45f;
constexpr float kSprayDegrees = 5;

// Emission ends one flight before the count does, at 1.5 - 0.45 = 1.05 seconds, so the last coins
// arrive as the figures settle.
ParticleSettings CoinStream() {
    return {.sprite = "icons/coin",
            .rate = 14,
            .duration = kCoinAnimationTime - kFlightSeconds,
            .lifetime = Vec2(kFlightSeconds),
            .size = {52, 68},
            .area = {30, 10},
            .alphaOverLife = {{0.85f, 1}, {1, 0}}};
}

// The speed is the distance over a coin's lifetime, so a coin expires at the pot: 450 units in
// 0.45 seconds makes 1000 a second.
void AimAt(ParticleSystem& stream, Vec2 target) {
    const Vec2 way = target - stream.gameObject.Position();
    const float degrees = SignedAngle({1, 0}, way);
    stream.settings.direction = {degrees - kSprayDegrees, degrees + kSprayDegrees};
    stream.settings.speed = Vec2(std::hypot(way.x, way.y) / kFlightSeconds);
}

}  // namespace

MatchmakingStakeAnimation::MatchmakingStakeAnimation(GameObject& object)
    : Component(object), playerCoins(object.AddToAll<ParticleSystem>("playerCoins", CoinStream())) {
    matchmakingAnimation.OnEvent("PlayCoinAnimation", this, &MatchmakingStakeAnimation::PlayCoinAnimation);
}

void MatchmakingStakeAnimation::OnDisable() {
    SoundManager::StopOpponentFindingSFX();
    SoundManager::StopMatchMakingStartSFX();
}

void MatchmakingStakeAnimation::OnOpponentFound() {
    ShowStakes(0);
    matchmakingAnimation.Play("found");
}

void MatchmakingStakeAnimation::PlayCoinAnimation() {
    SoundManager::PlayUICoinDroppingSound();
    PlayCoinsParticles(true);
    StartCoroutine(CountDown());
}

void MatchmakingStakeAnimation::PlayCoinsParticles(bool status) {
    for (const auto& stream : playerCoins) {
        stream->gameObject.SetActive(status);
        if (!status) continue;
        AimAt(*stream, Find("potPicture").Position());
        stream->Play();
    }
}

Routine MatchmakingStakeAnimation::CountDown() {
    co_await Tween(kCoinAnimationTime, [this](float progress) { ShowStakes(progress); });
    PlayCoinsParticles(false);
}

void MatchmakingStakeAnimation::ShowStakes(double shareInPot) {
    // A pot of 400 with four seats is 100 each; at a share of 0.25 each seat shows 75 and the pot
    // 100. There must be at least one bet label, as their count is the divisor.
    const std::int64_t playerBetCoins = totalBetCoins / std::ssize(numberOfPlayerCoins);
    for (const Text& bet : numberOfPlayerCoins) bet.SetNumber(std::int64_t(double(playerBetCoins) * (1 - shareInPot)));
    numberOfTotalBetCoins.SetNumber(std::int64_t(double(totalBetCoins) * shareInPot));
}

}  // namespace game::screens

/*
 * Loops a column of random portraits past a window. Enabling it deals the faces and resets the
 * column, but the motion waits for StartScrollingAnimation and ends when the component is
 * disabled.
 */
#include "game/screens/matchmaking/MatchMakingAnimation.h"

#include "game/core/AssetManager.h"
#include "game/core/SoundManager.h"

namespace game::screens {
namespace {

constexpr float kLoopsPerSecond = 1.3f;
constexpr float kThrob = 0.03f;

}  // namespace

void MatchMakingAnimation::OnEnable() {
    ScanAndAssign();
    scroll->SetLocalPosition(Vec2(0));
}

void MatchMakingAnimation::OnDisable() {
    StopAllCoroutines();
    core::SoundManager::StopOpponentFindingSFX();
    core::SoundManager::StopMatchMakingStartSFX();
    // The loop can be cut off in mid-throb, which would leave the frame enlarged.
    mainBox->SetLocalScale(1);
}

void MatchMakingAnimation::ScanAndAssign() {
    for (const Image& image : profileImages) {
        std::vector<Sprite> unused = core::AssetManager::Instance->spriteAvtars;
        // Every face now in the column is ruled out, this image's own included, so no two draws
        // give the same face. With none to spare, the image keeps its sprite.
        for (const Image& other : profileImages) std::erase(unused, other.GetSprite());
        if (!unused.empty()) image.SetSprite(unused[Random::Range(0, static_cast<int>(unused.size()))]);
    }
    // The end of the column matches its start, which hides the jump back.
    profileImages.back().SetSprite(profileImages.front().GetSprite());
}

Routine MatchMakingAnimation::Scroll() {
    // Each face fills the window.
    const float length = gameObject.Size().y * float(profileImages.size() - 1);
    for (float progress = 0;;) {
        // With five faces of height 100 the column travels 400 and then wraps to 0.
        progress = std::fmod(progress + Time::DeltaTime() * kLoopsPerSecond, 1.f);
        scroll->SetLocalPosition({0, length * progress});
        mainBox->SetLocalScale(1 + kThrob * ease::Pulse().Evaluate(progress));
        co_await NextFrame();
    }
}

}  // namespace game::screens

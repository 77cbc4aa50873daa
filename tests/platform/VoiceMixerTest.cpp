/*
 * Judges the mixer by what comes out of it: the tests start sounds, render a stretch of samples
 * and compare the peaks. Rendering is also what moves time on, so a Peak call whose result is
 * dropped is a wait. The fixture loads the real sound bank, and one test swaps in a bank of its
 * own to get exact levels.
 */
#include <regex>

#include "base/Files.h"
#include "platform/device/VoiceMixer.h"

namespace platform {
namespace {

struct VoiceMixerTest : testing::Test {
    VoiceMixerTest() { mixer.SetBank(SoundBank::Load()); }

    /// The loudest sample of the next stretch, as a share of full scale.
    double Peak(double seconds) {
        std::vector<std::int16_t> samples(static_cast<size_t>(seconds * kSampleRate));
        mixer.Render(samples);
        const auto [lowest, highest] = std::ranges::minmax(samples);
        // Negating happens in int, so a sample of -32768 counts as 32768, a peak of 1.0, and does
        // not overflow 16 bits.
        return std::max<int>(-lowest, highest) / 32768.0;
    }

    double PeakOfImpact(float energy, int count = 1) {
        mixer.SetParameter("Impact_Strength", energy);
        for (int i = 0; i < count; ++i) mixer.Play("Impact_Puck_Puck");
        return Peak(0.5);
    }

    VoiceMixer mixer;
};

TEST_F(VoiceMixerTest, EveryEventThatTheGameNamesIsHeard) {
    std::string source;
    for (const std::string suffix : {"h", "cpp"})
        source += base::ReadFile(TOVENMARK_SOURCE_DIR "/src/game/core/SoundManager." + suffix).value();
    const std::regex call(R"re(Play\w*\("(\w+)")re");
    size_t count = 0;
    for (std::sregex_iterator match(source.begin(), source.end(), call), end; match != end; ++match, ++count) {
        mixer.SetParameter("Impact_Strength", 50);
        mixer.Play(match->str(1));
        mixer.SetParameter("Drag_Speed", 1);
        EXPECT_GT(Peak(0.5), 0.05) << match->str(1);
        mixer.StopAll();
        // Lets the stopped sound die away first; only the stretch after it has to be exactly
        // silent.
        Peak(0.01);
        EXPECT_EQ(Peak(0.01), 0) << match->str(1);
    }
    // Counts calls, not distinct names: an event that is played from two places, or from none,
    // breaks the equality.
    EXPECT_EQ(count, SoundBank::Load().events.size());
}

TEST_F(VoiceMixerTest, ImpactsFollowTheirStrengthAndDoNotPileUp) {
    EXPECT_EQ(PeakOfImpact(0), 0);
    const double touch = PeakOfImpact(0.3f), hit = PeakOfImpact(10), smash = PeakOfImpact(170);
    EXPECT_GT(touch, 0.01);
    EXPECT_GT(hit, 2 * touch);
    EXPECT_GT(smash, 1.5 * hit);
    EXPECT_LT(PeakOfImpact(10, 200), 1.5 * hit);
}

TEST_F(VoiceMixerTest, AtTheVoiceLimitOnlyALouderSoundTakesOver) {
    mixer.SetBank(
        {.events = {{"Hum", {.clips = {"level"}, .maxVoices = 2, .parameter = "Gain", .volumeCurve{{0, 0}, {1, 1}}}}},
         .clips = {{"level", {std::vector(10 * kSampleRate, 1.0f)}}}});
    // With two voices, 0.1 and 0.2 play, 0.05 is refused as the quietest, and 0.3 takes the place
    // of 0.1. That leaves 0.2 + 0.3 = 0.5 of the constant clip.
    for (const float gain : {0.1f, 0.2f, 0.05f, 0.3f}) {
        mixer.SetParameter("Gain", gain);
        mixer.Play("Hum");
        Peak(0.02);
    }
    EXPECT_NEAR(Peak(0.1), 0.5, 0.001);
}

TEST_F(VoiceMixerTest, ALoopRunsUntilStoppedAndTheDragFallsSilentAtRest) {
    mixer.Play("Gameplay_Clock_Tick");
    Peak(3);
    EXPECT_GT(Peak(1), 0.1);
    mixer.Stop("Gameplay_Clock_Tick");

    mixer.Play("Impact_Striker_Drag");
    mixer.SetParameter("Drag_Speed", 2);
    Peak(1);
    EXPECT_LT(Peak(1), 0.001);
    // The loop is still running, so a new speed makes it heard again without another Play.
    mixer.SetParameter("Drag_Speed", 2);
    EXPECT_GT(Peak(0.1), 0.05);
}

TEST_F(VoiceMixerTest, NothingSoundsWhileSwitchedOffOrForAnUnknownName) {
    mixer.Play("UI_Opponent_Finding");
    mixer.SetEffectsEnabled(false);
    mixer.Play("UI_Winner");
    Peak(0.01);
    mixer.SetEffectsEnabled(true);
    mixer.Play("Unknown");
    mixer.Stop("Unknown");
    EXPECT_EQ(Peak(0.5), 0);
}

}  // namespace
}  // namespace platform

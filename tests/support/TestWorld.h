/*
 * Lets tests run engine code against in-memory services and a clock that moves only on request.
 * TestWorld owns the services, the clock and the world, and registers the services with the world
 * on construction. A test adds objects under the root, moves time forward, then reads the public
 * fields of the fakes to see what the engine asked for. Those fields can also be set beforehand to
 * arrange a starting state.
 */
#pragma once

#include <map>

#include "engine/scene/World.h"
#include "engine/services/Audio.h"
#include "engine/services/Device.h"
#include "engine/services/Localization.h"
#include "engine/services/Preferences.h"
#include "support/FaultWatch.h"

namespace support {

class MemoryPreferences final : public engine::Preferences {
public:
    int GetInt(std::string_view key, int fallback) const override;
    std::string GetString(std::string_view key) const override;
    // Tells a missing key from one holding empty text, which GetString returns alike.
    bool HasKey(std::string_view key) const override { return values.contains(key); }
    // Numbers share the text storage, so SetInt with 7 stores "7", and GetInt parses it back.
    void SetInt(std::string_view key, int value) override { SetString(key, std::to_string(value)); }
    void SetString(std::string_view key, std::string_view value) override { values[std::string(key)] = value; }
    void DeleteKey(std::string_view key) override { values.erase(std::string(key)); }

    // The transparent comparer lets lookups take a string_view without building a string.
    std::map<std::string, std::string, std::less<>> values;
};

class RecordingAudio final : public engine::Audio {
public:
    // Counts every request, even while effects are disabled; a new event starts from zero.
    void Play(std::string_view event, const engine::GameObject*) override { ++timesPlayed[std::string(event)]; }
    void Stop(std::string_view, const engine::GameObject*) override {}
    void SetParameter(std::string_view, float, const engine::GameObject*) override {}
    void StopAll() override {}
    void StopMusic() override {}
    void SetEffectsEnabled(bool enabled) override { areEffectsEnabled = enabled; }
    void SetMusicEnabled(bool) override {}

    std::map<std::string, int> timesPlayed;
    bool areEffectsEnabled = true;
};

/// Every term is its own translation.
class PlainLocalization final : public engine::Localization {
public:
    std::string Translate(std::string_view term) const override { return std::string(term); }
    std::string CurrentLanguage() const override { return "English"; }
    std::string CurrentLanguageCode() const override { return "en"; }
    void SetLanguage(std::string_view) override {}
    bool IsHindiFontLegacyEncoded() const override { return false; }
    void SetTextFilter(std::function<std::string(std::string)>) override {}
};

class FakeDevice final : public engine::Device {
public:
    std::string UniqueIdentifier() const override { return "test-device"; }
    std::string Model() const override { return "Test"; }
    std::string OperatingSystem() const override { return "Test"; }
    std::string LanguageCode() const override { return "en"; }
    std::string LocalAddress() const override { return "127.0.0.1"; }
    bool IsNetworkReachable() const override { return true; }
    std::string ApplicationVersion() const override { return "1.0.26"; }
    std::string DataFolder() const override { return dataFolder; }
    bool IsDeveloperMode() const override { return isDeveloperMode; }
    void OpenUrl(std::string_view url) override { openedUrls.emplace_back(url); }
    void Share(std::string_view, std::string_view) override {}
    void SetTargetFrameRate(int) override {}
    void KeepScreenAwake() override {}
    void Quit() override {}

    std::string dataFolder;
    bool isDeveloperMode = false;
    // Kept in call order, repeats included; nothing is opened.
    std::vector<std::string> openedUrls;
};

/// A world without a window or a network, on a clock of its own. Add the managers that the test needs to `Root()`.
class TestWorld {
public:
    explicit TestWorld(std::uint64_t seed = 1);

    engine::GameObject& Root() const { return world.SceneRoot(); }

    void Step(int frames = 1);
    void Wait(double seconds);
    /// Steps until the condition holds; false when it has not within the limit.
    bool WaitUntil(const std::function<bool()>& condition, double limitSeconds = 60);
    /// Goes to the background for that long.
    void StayAway(double seconds);

    FaultWatch faults;
    // Length of one step. Wait divides by it, so it must not be zero; at 1/30, Wait(1) runs 30
    // frames instead of 60.
    double frameSeconds = 1.0 / 60;
    engine::ManualClock clock;
    MemoryPreferences preferences;
    RecordingAudio audio;
    PlainLocalization localization;
    FakeDevice device;
    // Declared last because members are built in order and this one takes the clock; it is also
    // destroyed first, while the services it was given still exist.
    engine::World world{clock};
};

}  // namespace support

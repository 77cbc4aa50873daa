/*
 * Loads the sound events from JSON and decodes every clip they name into float samples, so that
 * playing needs no file access. One unusable clip makes the whole load throw.
 */
#include "platform/device/SoundBank.h"

#include <cstdint>

#include "base/Files.h"

namespace platform {
namespace {

// The canonical 44-byte header, which is what tools/sounds writes.
constexpr size_t kChannelsAt = 22;
constexpr size_t kSampleRateAt = 24;
constexpr size_t kBitsAt = 34;
constexpr size_t kDataTagAt = 36;
constexpr size_t kSamplesAt = 44;

// Little-endian: the bytes 0x44 0xAC give 0xAC44, which is 44100. The caller must make sure that
// `at + 1` is inside.
std::uint16_t WordAt(std::string_view bytes, size_t at) {
    return static_cast<std::uint16_t>(std::uint8_t(bytes[at]) | std::uint8_t(bytes[at + 1]) << 8);
}

SoundClip ReadClip(const std::string& name) {
    const std::string bytes = base::ReadAsset("sounds/" + name + ".wav");
    // The size is tested first, since the later reads rely on it. It also guarantees at least one
    // sample, without which the mixer would divide by zero.
    const bool isUsable = bytes.size() > kSamplesAt + 1 && bytes.starts_with("RIFF") &&
                          bytes.substr(kDataTagAt, 4) == "data" && WordAt(bytes, kChannelsAt) == 1 &&
                          WordAt(bytes, kBitsAt) == 16;
    if (!isUsable) throw std::runtime_error(name + " is not a plain 16-bit mono WAV file");

    SoundClip clip{.sampleRate = WordAt(bytes, kSampleRateAt) | WordAt(bytes, kSampleRateAt + 2) << 16};
    clip.samples.reserve((bytes.size() - kSamplesAt) / 2);
    for (size_t at = kSamplesAt; at + 1 < bytes.size(); at += 2) {
        // Maps to -1 up to just below 1: -16384 becomes -0.5.
        clip.samples.push_back(float(static_cast<std::int16_t>(WordAt(bytes, at))) / 32768);
    }
    return clip;
}

}  // namespace

SoundBank SoundBank::Load() {
    SoundBank bank;
    bank.events = base::FromJson<decltype(events)>(base::ReadAsset("data/sounds.json"));
    for (const auto& [name, event] : bank.events) {
        for (const std::string& clip : event.clips) bank.clips.emplace(clip, ReadClip(clip));
    }
    return bank;
}

}  // namespace platform

#pragma once

#include <memory>

#include "platform/device/VoiceMixer.h"

class QThread;

namespace platform {

/// Sends the mix to the default output from a thread of its own, so that neither opening the device nor a slow frame
/// can be noticed. With no output, or offscreen, the game is silent.
class SoundMixer final : public VoiceMixer {
public:
    SoundMixer();
    ~SoundMixer() override;

    /// The output is opened the first time that sound is switched on.
    void SetEffectsEnabled(bool enabled) override;

private:
    void RunOutput();

    std::unique_ptr<QThread> thread;
};

}  // namespace platform

#pragma once

#include "engine/services/Device.h"

namespace platform {

class DesktopDevice final : public engine::Device {
public:
    struct Options {
        std::string dataFolder;
        bool isDeveloperMode = false;
        /// Leaves the desktop alone and reports the same language on every machine.
        bool isOffscreen = false;
    };

    explicit DesktopDevice(Options options);

    std::string UniqueIdentifier() const override { return identifier; }
    std::string Model() const override;
    std::string OperatingSystem() const override;
    std::string LanguageCode() const override;
    std::string LocalAddress() const override;
    bool IsNetworkReachable() const override;
    std::string ApplicationVersion() const override;
    std::string DataFolder() const override { return options.dataFolder; }
    bool IsDeveloperMode() const override { return options.isDeveloperMode; }

    void OpenUrl(std::string_view url) override;
    /// A desktop has no share sheet, so the text goes to the clipboard.
    void Share(std::string_view subject, std::string_view text) override;
    void SetTargetFrameRate(int framesPerSecond) override { targetFrameRate = framesPerSecond; }
    /// A desktop's screen saver is its owner's business.
    void KeepScreenAwake() override {}
    void Quit() override { wantsToQuit = true; }

    bool WantsToQuit() const { return wantsToQuit; }
    int TargetFrameRate() const { return targetFrameRate; }
    const std::string& LastUrl() const { return lastUrl; }
    const std::string& LastShare() const { return lastShare; }

private:
    Options options;
    std::string identifier;
    std::string lastUrl;
    std::string lastShare;
    int targetFrameRate = 60;
    bool wantsToQuit = false;
};

}  // namespace platform

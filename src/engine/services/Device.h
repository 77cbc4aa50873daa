#pragma once

#include <string>
#include <string_view>

namespace engine {

class Device {
public:
    virtual ~Device() = default;

    virtual std::string UniqueIdentifier() const = 0;
    virtual std::string Model() const = 0;
    virtual std::string OperatingSystem() const = 0;
    /// A two-letter code such as "hi".
    virtual std::string LanguageCode() const = 0;
    /// The first IPv4 address of this host: "0.0.0.0" when it has none, "127.0.0.0" when the lookup fails.
    virtual std::string LocalAddress() const = 0;
    virtual bool IsNetworkReachable() const = 0;

    virtual std::string ApplicationVersion() const = 0;
    /// Where this profile keeps its files.
    virtual std::string DataFolder() const = 0;
    /// Whether the debug panels and cheats are within reach.
    virtual bool IsDeveloperMode() const = 0;

    /// A web page or a mailto: address.
    virtual void OpenUrl(std::string_view url) = 0;
    virtual void Share(std::string_view subject, std::string_view text) = 0;
    virtual void SetTargetFrameRate(int framesPerSecond) = 0;
    virtual void KeepScreenAwake() = 0;
    /// Ends the application after this frame.
    virtual void Quit() = 0;
};

}  // namespace engine

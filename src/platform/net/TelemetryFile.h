#pragma once

#include <cstdint>
#include <filesystem>

#include "engine/services/Telemetry.h"

namespace platform {

/// Stands in for both services with a file of JSON lines; nothing leaves the device. A full file becomes "<file>.1",
/// replacing the one before.
class TelemetryFile final : public engine::Telemetry {
public:
    explicit TelemetryFile(std::filesystem::path file, std::uintmax_t maxBytes = 1 << 20)
        : file(std::move(file)), maxBytes(maxBytes) {}

    void StartAnalytics(std::string_view key) override;
    void StartAttribution(std::string_view developerKey, std::string_view applicationId) override;
    void LogEvent(Channel channel, std::string_view name, const Parameters& parameters) override;
    void LogPayment(const Payment& payment) override;

private:
    void Log(Channel channel, std::string_view kind, std::string_view name, const Parameters& parameters);
    void Append(const std::string& line);
    bool EndsALine() const;
    /// Once a run.
    void Warn();

    const std::filesystem::path file;
    const std::uintmax_t maxBytes;
    bool isFirstLine = true;
    bool hasWarned = false;
};

}  // namespace platform

#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

/// The analytics and attribution services. Logging never fails and may come before a service's start.
class Telemetry {
public:
    enum class Channel { Analytics, Attribution };
    using Parameters = std::vector<std::pair<std::string, std::string>>;

    virtual ~Telemetry() = default;

    virtual void StartAnalytics(std::string_view key) = 0;
    virtual void StartAttribution(std::string_view developerKey, std::string_view applicationId) = 0;

    virtual void LogEvent(Channel channel, std::string_view name, const Parameters& parameters) = 0;

    struct Payment {
        std::string productName;
        std::string productId;
        int quantity = 0;
        float price = 0;
        std::string currency;
        std::string transactionId;
    };
    virtual void LogPayment(const Payment& payment) = 0;
};

}  // namespace engine

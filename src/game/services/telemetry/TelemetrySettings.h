/*
 * Holds three text settings and describes them to Boost.Describe, so that generic code can walk
 * them by name.
 */
#pragma once

#include <string>

#include <boost/describe/class.hpp>

namespace game::services {

struct TelemetrySettings {
    std::string flurryAPIKey;
    std::string attributionDeveloperKey;
    std::string applicationId;
};
BOOST_DESCRIBE_STRUCT(TelemetrySettings, (), (flurryAPIKey, attributionDeveloperKey, applicationId))

}  // namespace game::services

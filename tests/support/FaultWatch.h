#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/Log.h"

namespace support {

/// Collects faults: escaped exceptions and QML warnings. Any that nobody has taken by the end abort the program, which
/// fails the test or benchmark that met them.
class FaultWatch {
public:
    FaultWatch();
    ~FaultWatch();

    std::vector<std::string> Take() { return std::exchange(faults, {}); }

private:
    std::vector<std::string> faults;
    engine::Log::Listener listener;
};

}  // namespace support

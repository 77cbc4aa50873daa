/*
 * Stores the text of Fault-level log messages and aborts on destruction if some are left.
 */
#include "support/FaultWatch.h"

#include <cstdlib>

namespace support {

FaultWatch::FaultWatch()
    : listener([this](engine::Log::Level level, std::string_view message) {
          if (level == engine::Log::Level::Fault) faults.emplace_back(message);
      }) {}

FaultWatch::~FaultWatch() {
    if (faults.empty()) return;
    fmt::print(stderr, "{} fault(s), the first of them: {}\n", faults.size(), faults.front());
    // abort need not flush stdout, so earlier output is written out first.
    std::fflush(stdout);
    std::abort();
}

}  // namespace support

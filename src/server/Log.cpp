/*
 * Keeps one logger for the process, whose sink locks for concurrent threads.
 */
#include "server/Log.h"

#include <spdlog/sinks/stdout_sinks.h>

namespace server {

spdlog::logger& Log() {
    static spdlog::logger logger("server", std::make_shared<spdlog::sinks::stderr_sink_mt>());
    return logger;
}

}  // namespace server

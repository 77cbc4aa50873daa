/*
 * Listens to the log from `Awake` on and appends each message, with its time and kind, to a text
 * file. The file is named when the first message that is not a warning arrives, so a run without
 * one leaves no file. Messages may come from several threads, and a mutex keeps the naming and the
 * writing in order.
 */
#include "game/core/debug/ExceptionHandler.h"

#include <fstream>

#include <fmt/chrono.h>

#include "base/Dates.h"
#include "engine/services/Device.h"

namespace game::core {
namespace {

std::string_view TypeName(Log::Level level) {
    if (level == Log::Level::Info) return "Log";
    return level == Log::Level::Fault ? "Exception" : "Error";
}

/// From the system, since the game's clock belongs to the main thread.
std::string Now() {
    return base::FormatDate(fmt::localtime(std::time(nullptr)));
}

void Append(const std::string& file, Log::Level level, std::string_view message) {
    // Opening and closing the file for each line hands it to the system at once, so earlier lines
    // outlast a crash.
    std::ofstream(file, std::ios::app) << fmt::format("{}:{}: {}\n", Now(), TypeName(level), message);
}

}  // namespace

void ExceptionHandler::Awake() {
    // The folder must be set before the listener exists, since a message can arrive as soon as it
    // does.
    folder = Service<Device>().DataFolder();
    listener.emplace(std::bind_front(&ExceptionHandler::Hear, this));
}

void ExceptionHandler::Hear(Log::Level level, std::string_view message) {
    if (level == Log::Level::Warning) return;
    // Taken before the name is tested, or two first messages could each choose a file.
    const std::lock_guard lock(fileMutex);
    if (fileName.empty()) {
        std::string stamp = Now();
        // Colons are not allowed in file names on Windows.
        std::ranges::replace_if(
            stamp, [](char c) { return c == ':' || c == '-' || c == ' '; }, '_');
        fileName = fmt::format("{}/Logs_{}.txt", folder, stamp);
        Append(fileName, Log::Level::Error, "------------------- " + fileName);
    }
    Append(fileName, level, message);
}

}  // namespace game::core

/*
 * Adds a sink of its own to the server's shared logger, which formats each message into one
 * growing string, and takes it out again on destruction. Text returns a copy of what has come so
 * far.
 */
#pragma once

#include <memory>
#include <mutex>
#include <string>

#include <spdlog/sinks/base_sink.h>

#include "server/Log.h"

namespace test {

/// Keeps a copy of what the server logs while it lives.
class LogCapture {
public:
    LogCapture() : sink(std::make_shared<Sink>()) { server::Log().sinks().push_back(sink); }
    LogCapture(const LogCapture&) = delete;
    ~LogCapture() { std::erase(server::Log().sinks(), sink); }

    std::string Text() const {
        const std::scoped_lock lock(sink->textMutex);
        return sink->text;
    }

private:
    struct Sink : spdlog::sinks::base_sink<std::mutex> {
        void sink_it_(const spdlog::details::log_msg& message) override {
            spdlog::memory_buf_t line;
            formatter_->format(message, line);
            // The mutex of base_sink is held here already, but Text does not take that one, so the
            // string has its own.
            const std::scoped_lock lock(textMutex);
            text.append(line.data(), line.size());
        }
        void flush_() override {}

        std::mutex textMutex;
        std::string text;
    };

    std::shared_ptr<Sink> sink;
};

}  // namespace test

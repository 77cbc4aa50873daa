/*
 * Writes telemetry to a local file instead of sending it, as one JSON object on each line. The
 * public calls all pass through Log, which builds the line, and Append, which adds it and moves
 * the file aside when it would grow too large.
 */
#include "platform/net/TelemetryFile.h"

#include <QDateTime>
#include <fstream>

#include <fmt/format.h>

#include "base/Json.h"
#include "engine/Log.h"

namespace platform {
namespace {

void WriteTexts(base::JsonWriter& writer, const engine::Telemetry::Parameters& members) {
    for (const auto& [key, value] : members) {
        writer.Key(key);
        writer.String(value);
    }
}

}  // namespace

// A file needs no keys, and must not show them.
void TelemetryFile::StartAnalytics(std::string_view /*key*/) {
    Log(Channel::Analytics, "start", "", {});
}

void TelemetryFile::StartAttribution(std::string_view /*developerKey*/, std::string_view applicationId) {
    Log(Channel::Attribution, "start", applicationId, {});
}

void TelemetryFile::LogEvent(Channel channel, std::string_view name, const Parameters& parameters) {
    Log(channel, "event", name, parameters);
}

// Parameters are texts, so the numbers are converted first. A payment is recorded for analytics
// only.
void TelemetryFile::LogPayment(const Payment& payment) {
    Log(Channel::Analytics, "payment", payment.productName,
        {{"productId", payment.productId},
         {"quantity", std::to_string(payment.quantity)},
         {"price", fmt::to_string(payment.price)},
         {"currency", payment.currency},
         {"transactionId", payment.transactionId}});
}

void TelemetryFile::Log(Channel channel, std::string_view kind, std::string_view name, const Parameters& parameters) {
    base::JsonWriter writer;
    writer.Open('{');
    WriteTexts(writer, {{"time", QDateTime::currentDateTimeUtc().toString(Qt::ISODateWithMs).toStdString()},
                        {"service", channel == Channel::Analytics ? "analytics" : "attribution"},
                        {"kind", std::string(kind)},
                        {"name", std::string(name)}});
    writer.Key("parameters");
    writer.Open('{');
    WriteTexts(writer, parameters);
    writer.Close('}');
    writer.Close('}');
    Append(writer.Take() + '\n');
}

// A full disk, or a file that cannot be written, costs the event and nothing else.
void TelemetryFile::Append(const std::string& line) {
    std::error_code error;
    std::uintmax_t size = std::filesystem::file_size(file, error);
    // With a limit of 1000 bytes and 990 in the file, a line of 10 still fits and one of 11 starts
    // a new file. The full one becomes ".1" and replaces the previous ".1", so two files at most
    // remain. A missing file sets `error` and skips this.
    if (!error && size + line.size() > maxBytes) {
        std::filesystem::rename(file, file.string() + ".1", error);
        // The event is dropped here, so the file does not grow past its limit when it cannot be
        // moved.
        if (error) return Warn();
        size = 0;
    }
    // Binary mode keeps a line end at one byte, as the size check and EndsALine assume.
    std::ofstream out(file, std::ios::app | std::ios::binary);
    // A line that a kill cut short must not swallow the first one of this run.
    if (std::exchange(isFirstLine, false) && !error && size > 0 && !EndsALine()) out << '\n';
    out << line;
    // Flushing shows a failed write now, and hands the line to the system before the program can
    // be killed.
    if (!out.flush()) Warn();
}

bool TelemetryFile::EndsALine() const {
    std::ifstream in(file, std::ios::binary);
    // Stays as it is if the file cannot be read, which then counts as a finished line.
    char last = '\n';
    in.seekg(-1, std::ios::end);
    in.get(last);
    return last == '\n';
}

void TelemetryFile::Warn() {
    // Warns once for each object; later failures are silent.
    if (!std::exchange(hasWarned, true)) engine::Log::Warning("Cannot write {}; its events are dropped", file.string());
}

}  // namespace platform

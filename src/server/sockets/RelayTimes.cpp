/*
 * Counts waits from every thread in one shared histogram without a lock, then empties it into a
 * private copy from which both percentiles are worked out.
 */
#include "server/sockets/RelayTimes.h"

#include <array>
#include <atomic>
#include <span>
#include <vector>

namespace server {
namespace {

/// Ten microseconds each, up to a second; the last one holds everything longer.
constexpr std::chrono::microseconds kBucketWidth{10};
constexpr size_t kBuckets = 100'000;

std::array<std::atomic<std::uint32_t>, kBuckets> buckets;

// Gives the upper edge of the bucket where the count passes `rank`: of 200 waits the 99th
// percentile is the 199th shortest, and 25 microseconds reads as 0.03 ms.
double Percentile(std::span<const std::uint32_t> counts, std::uint64_t total, std::uint64_t percent) {
    const std::uint64_t rank = total * percent / 100;
    std::uint64_t seen = 0;
    for (size_t i = 0; i < kBuckets; ++i) {
        seen += counts[i];
        if (seen > rank) return std::chrono::duration<double, std::milli>((i + 1) * kBucketWidth).count();
    }
    return std::chrono::duration<double, std::milli>(kBuckets * kBucketWidth).count();
}

}  // namespace

void RelayTimes::Record(std::chrono::steady_clock::duration wait) {
    const auto bucket = static_cast<size_t>(std::max<std::int64_t>(0, wait / kBucketWidth));
    buckets[std::min(bucket, kBuckets - 1)].fetch_add(1, std::memory_order_relaxed);
}

RelayTimes::Report RelayTimes::Take() {
    std::vector<std::uint32_t> counts(kBuckets);
    Report report;
    for (size_t i = 0; i < kBuckets; ++i) {
        // Read and zeroed in one step, so a wait recorded meanwhile falls into this report or the
        // next.
        counts[i] = buckets[i].exchange(0, std::memory_order_relaxed);
        report.messages += counts[i];
    }
    // With no counts, Percentile would run off the end and report a full second.
    if (report.messages == 0) return report;
    report.millisecondsP50 = Percentile(counts, report.messages, 50);
    report.millisecondsP99 = Percentile(counts, report.messages, 99);
    return report;
}

}  // namespace server

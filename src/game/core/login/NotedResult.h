#pragma once

#include <optional>

namespace game::core {

/// A match's result, kept on the device until the backend is known to hold it.
struct NotedResult {
    /// Nothing when none is noted.
    static std::optional<NotedResult> Load();
    void Store() const;
    /// Removes this note, unless a later one has taken its place.
    void Clear() const;

    bool operator==(const NotedResult&) const = default;

    bool isWin = false;
    int roomId = 0;
    /// The record's `totalGames` without this match. A record with more has the match in it already, which is how a
    /// save that applied but was never acknowledged is told from one that failed.
    int gamesBefore = 0;
};

}  // namespace game::core

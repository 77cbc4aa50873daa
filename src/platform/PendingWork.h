#pragma once

namespace platform {

/// Held for as long as an answer from outside is on its way. The test clock runs far ahead of the real one, so it
/// stands still while any of these exist; otherwise every request would time out.
class PendingWork {
public:
    PendingWork() { ++count; }
    PendingWork(const PendingWork&) { ++count; }
    PendingWork& operator=(const PendingWork&) = default;
    ~PendingWork() { --count; }

    static bool Any() { return count > 0; }

private:
    static inline int count = 0;
};

}  // namespace platform

#pragma once

#include <chrono>
#include <memory>

namespace bench {

/// A TCP proxy on loopback that delays everything it passes on, and cuts its connections when told to.
class FaultyLink {
public:
    struct Delay {
        std::chrono::microseconds shortest;
        std::chrono::microseconds longest;
    };

    /// Each piece of data is held back for a time drawn from `delay`, and none overtakes another. Listens on `port`, or
    /// on a free one.
    FaultyLink(int serverPort, Delay delay, int port = 0);
    ~FaultyLink();

    int Port() const;
    /// Whatever is on its way is lost. The client notices at once, and the server after `serverUnaware`.
    void Cut(std::chrono::milliseconds serverUnaware);

private:
    class Proxy;
    std::unique_ptr<Proxy> proxy;
};

}  // namespace bench

#pragma once

#include <functional>

namespace engine {

void ResetAfterEveryRun(std::function<void()> reset);

/// A static value that lasts as long as the game runs. It starts afresh with each `World`, so that one process can run
/// the game many times.
template <class T>
class PerRun {
public:
    PerRun(T initial = {}) : value(initial) {
        ResetAfterEveryRun([this, initial] { value = initial; });
    }
    PerRun(const PerRun&) = delete;

    PerRun& operator=(T next) {
        value = std::move(next);
        return *this;
    }
    operator const T&() const { return value; }
    T& operator*() { return value; }
    T* operator->() { return &value; }

private:
    T value;
};

}  // namespace engine

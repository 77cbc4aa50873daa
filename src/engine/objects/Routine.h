#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

namespace engine {

struct Task;

/// What a routine can wait for, besides a child routine.
class Wait {
public:
    enum class Kind { Frame, EndOfFrame, FixedStep, Seconds, RealSeconds, Condition };

    Kind kind;
    double seconds = 0;
    std::function<bool()> condition;

protected:
    explicit Wait(Kind kind, double seconds = 0) : kind(kind), seconds(seconds) {}
};

struct NextFrame : Wait {
    NextFrame() : Wait(Kind::Frame) {}
};

struct EndOfFrame : Wait {
    EndOfFrame() : Wait(Kind::EndOfFrame) {}
};

struct FixedStep : Wait {
    FixedStep() : Wait(Kind::FixedStep) {}
};

/// Game time. Even a wait of zero lasts until the next frame.
struct Seconds : Wait {
    explicit Seconds(double seconds) : Wait(Kind::Seconds, seconds) {}
};

struct RealSeconds : Wait {
    explicit RealSeconds(double seconds) : Wait(Kind::RealSeconds, seconds) {}
};

/// GCC 12 destroys a lambda written inside a co_await expression twice, so such a lambda captures by reference.
template <class Lambda>
concept SafeToAwait = std::is_trivially_destructible_v<Lambda>;

/// Tested at once and then every frame.
struct Until : Wait {
    template <SafeToAwait Predicate>
    explicit Until(Predicate predicate) : Wait(Kind::Condition) {
        condition = predicate;
    }
};

/// A coroutine that a component runs across frames. It does nothing until it is started or awaited by another routine.
/// Take parameters by value, and never make a capturing lambda a coroutine: both would dangle after the first wait.
class [[nodiscard]] Routine {
public:
    struct promise_type {
        struct Pause {
            bool isOver;
            bool await_ready() const noexcept { return isOver; }
            void await_suspend(std::coroutine_handle<>) const noexcept {}
            void await_resume() const noexcept {}
        };
        struct Child {
            promise_type& parent;
            bool await_ready() const noexcept { return false; }
            void await_suspend(std::coroutine_handle<>) const noexcept {}
            void await_resume() const;
        };

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() const noexcept { return {}; }
        std::suspend_always final_suspend() const noexcept { return {}; }
        void return_void() const noexcept {}
        void unhandled_exception() const noexcept;

        Pause await_transform(const Wait& wait);
        Child await_transform(Routine&& child);

        Task* task = nullptr;
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine(Routine&& other) noexcept : handle(std::exchange(other.handle, {})) {}
    Routine& operator=(Routine&&) = delete;
    ~Routine() {
        if (handle) handle.destroy();
    }

private:
    friend struct Task;
    explicit Routine(Handle handle) : handle(handle) {}

    Handle handle;
};

/// A started routine. Dropping the handle does not stop it.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<Task> task) : task(std::move(task)) {}

    bool IsRunning() const;

    /// Stops it with its children. From inside the routine, the code up to the next wait still runs.
    void Stop();

private:
    std::weak_ptr<Task> task;
};

enum class Timing { Scaled, Unscaled };

namespace detail {
Routine Tween(float seconds, std::function<void(float)> apply, Timing timing);
}

/// Each frame adds the frame's share of `seconds` to a progress, calls `apply` with it and waits a frame. The last call
/// has exactly 1.
template <SafeToAwait Apply>
Routine Tween(float seconds, Apply apply, Timing timing = Timing::Scaled) {
    return detail::Tween(seconds, apply, timing);
}

}  // namespace engine

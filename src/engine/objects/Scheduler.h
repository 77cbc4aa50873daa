#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/objects/Routine.h"

namespace engine {

class Component;

/// A started routine and the chain of children that it is waiting for.
struct Task {
    void Push(Routine routine);
    void Resume();
    void Stop();
    bool IsDue() const;

    const Component* owner = nullptr;
    std::vector<Routine> stack;
    std::exception_ptr failure;
    bool isExecuting = false;
    bool isOver = false;

    Wait::Kind waitsFor = Wait::Kind::Frame;
    std::int64_t waitsSinceFrame = 0;
    double dueTime = 0;
    std::function<bool()> condition;
};

class Scheduler {
public:
    enum class Phase { FixedStep, Frame, EndOfFrame };

    RoutineHandle Start(const Component& owner, Routine routine);
    void StopAll(const Component& owner);

    /// Resumes, in the order they were started, the routines whose wait ends in this phase.
    void Run(Phase phase);

private:
    std::vector<std::shared_ptr<Task>> tasks;
};

}  // namespace engine

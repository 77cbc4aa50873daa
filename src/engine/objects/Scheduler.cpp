/*
 * Runs each started routine as a task whose stack holds it and the children it awaits, resuming
 * only the innermost. Awaiting a Wait records in the task what ends it; awaiting a routine pushes
 * that routine. Start runs the code up to the first wait at once, and Run later resumes whatever
 * is due in its phase. Finished tasks keep their place in the list until the EndOfFrame phase
 * ends, so indexes hold while routines start and stop others.
 */
#include "engine/objects/Scheduler.h"

#include "engine/Time.h"
#include "engine/objects/Faults.h"

namespace engine {
namespace {

// Sixty frames of a sixtieth of a second are a second, whatever the rounding.
constexpr double kTimeTolerance = 1e-5;

Scheduler::Phase PhaseOf(Wait::Kind kind) {
    if (kind == Wait::Kind::FixedStep) return Scheduler::Phase::FixedStep;
    return kind == Wait::Kind::EndOfFrame ? Scheduler::Phase::EndOfFrame : Scheduler::Phase::Frame;
}

double NowFor(Wait::Kind kind) {
    return kind == Wait::Kind::RealSeconds ? Time::Unscaled() : Time::Scaled();
}

}  // namespace

void Routine::promise_type::unhandled_exception() const noexcept {
    task->failure = std::current_exception();
}

Routine::promise_type::Pause Routine::promise_type::await_transform(const Wait& wait) {
    // A condition that already holds causes no pause. A stopped task always pauses here, which
    // lets Resume unwind it.
    if (wait.condition && !task->isOver && wait.condition()) return {true};
    task->waitsFor = wait.kind;
    task->waitsSinceFrame = Time::FrameCount();
    task->dueTime = NowFor(wait.kind) + wait.seconds - kTimeTolerance;
    task->condition = wait.condition;
    return {false};
}

Routine::promise_type::Child Routine::promise_type::await_transform(Routine&& child) {
    task->Push(std::move(child));
    return {*this};
}

void Routine::promise_type::Child::await_resume() const {
    // Clearing the failure lets a parent that catches it carry on; otherwise Resume would report
    // it as well.
    if (parent.task->failure) std::rethrow_exception(std::exchange(parent.task->failure, nullptr));
}

void Task::Push(Routine routine) {
    routine.handle.promise().task = this;
    stack.push_back(std::move(routine));
}

void Task::Resume() {
    isExecuting = true;
    while (!isOver && !stack.empty()) {
        const size_t depth = stack.size();
        const Routine::Handle innermost = stack.back().handle;
        innermost.resume();
        // A finished child is popped and its parent resumed; a deeper stack means a new child to
        // begin; an unchanged one means a wait.
        if (innermost.done()) {
            stack.pop_back();
        } else if (stack.size() == depth) {
            break;
        }
    }
    isExecuting = false;
    if (isOver || stack.empty()) Stop();
    if (failure) ContainFaults([this] { std::rethrow_exception(std::exchange(failure, nullptr)); });
}

void Task::Stop() {
    isOver = true;
    // A frame cannot be destroyed while it runs, so the caller that set isExecuting calls Stop
    // again afterwards.
    if (isExecuting) return;
    condition = nullptr;
    // Destructors of the frames' locals may stop this task again.
    std::vector<Routine> frames = std::move(stack);
    while (!frames.empty()) frames.pop_back();
}

bool Task::IsDue() const {
    if (waitsFor == Wait::Kind::FixedStep || waitsFor == Wait::Kind::EndOfFrame) return true;
    // Keeps a zero wait, or a condition just tested, from ending in the frame it began.
    if (Time::FrameCount() == waitsSinceFrame) return false;
    return condition ? condition() : NowFor(waitsFor) >= dueTime;
}

bool RoutineHandle::IsRunning() const {
    const auto running = task.lock();
    return running && !running->isOver;
}

void RoutineHandle::Stop() {
    if (const auto running = task.lock()) running->Stop();
}

RoutineHandle Scheduler::Start(const Component& owner, Routine routine) {
    const auto task = tasks.emplace_back(std::make_shared<Task>());
    task->owner = &owner;
    task->Push(std::move(routine));
    task->Resume();
    return RoutineHandle(task);
}

void Scheduler::StopAll(const Component& owner) {
    for (size_t i = 0, count = tasks.size(); i < count; ++i) {
        if (tasks[i]->owner == &owner) tasks[i]->Stop();
    }
}

void Scheduler::Run(Phase phase) {
    for (size_t i = 0, count = tasks.size(); i < count; ++i) {
        // Refers to the task itself, since a routine started meanwhile may reallocate the list.
        Task& task = *tasks[i];
        if (task.isOver || PhaseOf(task.waitsFor) != phase) continue;
        const bool isSound = ContainFaults([&] {
            // Set before IsDue, so that a condition stopping its own task is not destroyed during
            // its call.
            task.isExecuting = true;
            if (task.IsDue()) task.Resume();
        });
        task.isExecuting = false;
        if (!isSound || task.isOver) task.Stop();
    }
    if (phase == Phase::EndOfFrame) std::erase_if(tasks, [](const auto& task) { return task->isOver; });
}

Routine detail::Tween(float seconds, std::function<void(float)> apply, Timing timing) {
    for (float progress = 0; progress < 1;) {
        const float delta = timing == Timing::Scaled ? Time::DeltaTime() : Time::UnscaledDeltaTime();
        // With 1 second and frames of 0.25, apply gets 0.25, 0.5, 0.75 and 1; a duration of zero
        // gives 1 at once.
        progress = seconds > 0 ? std::min(1.0f, progress + delta / seconds) : 1;
        apply(progress);
        co_await NextFrame();
    }
}

}  // namespace engine

/*
 * Runs delayed calls and waiting routines for their owners. An entry that is over loses its owner
 * but keeps its place, so the loops stay valid while actions add or cancel others; `run` erases
 * such entries after both passes. Each owner counts its live entries, which lets searches end
 * early.
 */
#include "engine/scene/scheduler.h"

#include <algorithm>

#include "engine/platform/log.h"

namespace engine {

void Scheduler::addCall(Component& owner, std::string_view name, float delay, float period,
                        std::function<void()> action) {
    ++owner.pendingCalls_;
    calls_.push_back(std::make_unique<Call>(
        Call{&owner, std::string(name), time_.now_ + delay, period, std::move(action)}));
}

void Scheduler::cancelCalls(Component& owner, std::optional<std::string_view> name) {
    for (std::size_t i = 0; i < calls_.size() && owner.pendingCalls_ > 0; ++i) {
        Call& call = *calls_[i];
        if (call.owner == &owner && (!name || call.name == *name)) end(call);
    }
}

bool Scheduler::hasCall(const Component& owner, std::string_view name) const {
    return owner.pendingCalls_ > 0 && std::ranges::any_of(calls_, [&](const auto& call) {
               return call->owner == &owner && call->name == name;
           });
}

void Scheduler::start(Component& owner, Routine routine) {
    ++owner.pendingRoutines_;
    tasks_.push_back(std::make_unique<Task>(Task{&owner, std::move(routine)}));
    // Runs to the first wait at once, within the caller; a routine that never waits is over when
    // this returns.
    resume(*tasks_.back());
}

void Scheduler::stopRoutines(Component& owner) {
    for (std::size_t i = 0; i < tasks_.size() && owner.pendingRoutines_ > 0; ++i) {
        if (tasks_[i]->owner == &owner) end(*tasks_[i]);
    }
}

void Scheduler::run() {
    makeDueCalls();
    resumeDueRoutines();
    std::erase_if(calls_, [](const auto& call) { return !call->owner; });
    std::erase_if(tasks_, [](const auto& task) { return !task->owner; });
}

void Scheduler::makeDueCalls() {
    std::vector<Call*> due;
    for (const auto& call : calls_) {
        if (call->owner && hasCome(call->due, false)) due.push_back(call.get());
    }
    // Calls due at the same time keep the order in which they were added.
    std::ranges::stable_sort(due, {}, &Call::due);

    for (Call* call : due) {
        // An earlier action in this pass may have cancelled it.
        if (!call->owner) continue;
        // With now 10, delta 0.5, due 9.2 and period 0.1, the next call is due at max(9.2, 9.5) +
        // 0.1 = 9.6 rather than 9.3.
        if (call->period > 0) {
            // A period shorter than a frame must not pile up a debt of calls.
            call->due = std::max(call->due, time_.now_ - time_.delta_) + call->period;
        } else {
            // Ended before its action, which can thus add a call of the same name without finding
            // this one.
            end(*call);
        }
        logFailures(call->action);
    }
}

void Scheduler::resumeDueRoutines() {
    for (std::size_t i = 0, count = tasks_.size(); i < count; ++i) {
        Task& task = *tasks_[i];
        // By the clock, a wait of 0 is over at once; the frame comparison holds it until the next
        // frame.
        if (task.owner && task.waitingSince < time_.frame_ && hasCome(task.due, task.realTime)) {
            resume(task);
        }
    }
}

void Scheduler::resume(Task& task) {
    bool waiting = false;
    task.executing = true;
    logFailures([&] {
        task.routine->resume();
        // Stays false if `resume` throws, and the task then ends like a finished one.
        waiting = !task.routine->done();
    });
    task.executing = false;
    // The owner is null here if the routine was stopped while it ran; `end` can now free it, as
    // `executing` is false.
    if (!waiting || !task.owner) return end(task);

    const Wait wait = task.routine->awaited();
    task.due = (wait.realTime ? time_.realNow_ : time_.now_) + wait.duration;
    task.realTime = wait.realTime;
    task.waitingSince = time_.frame_;
}

bool Scheduler::hasCome(double due, bool realTime) const {
    // Twelve frames of 1/30 s must count as 0.4 s, however the floats were rounded.
    constexpr double roundingSlack = 1e-5;
    return due <= (realTime ? time_.realNow_ : time_.now_) + roundingSlack;
}

void Scheduler::end(Call& call) {
    // The owner must not be null, so callers check it first.
    --std::exchange(call.owner, nullptr)->pendingCalls_;
}

void Scheduler::end(Task& task) {
    if (task.owner) --std::exchange(task.owner, nullptr)->pendingRoutines_;
    // A routine that ends itself is still on the stack; `resume` frees it at its next wait.
    if (!task.executing) task.routine.reset();
}

}  // namespace engine

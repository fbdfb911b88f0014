#pragma once

#include <memory>
#include <optional>

#include "engine/scene/component.h"
#include "engine/scene/game_time.h"

namespace engine {

/// Keeps the delayed calls and the waiting routines of all components.
class Scheduler {
public:
    explicit Scheduler(const GameTime& time) : time_(time) {}

    /// A `period` of 0 calls once.
    void addCall(Component& owner, std::string_view name, float delay, float period,
                 std::function<void()> action);
    /// Without a name, every call of `owner`.
    void cancelCalls(Component& owner, std::optional<std::string_view> name = {});
    bool hasCall(const Component& owner, std::string_view name) const;

    void start(Component& owner, Routine routine);
    void stopRoutines(Component& owner);

    /// Makes the due calls, earliest first, then resumes the due routines, oldest first.
    void run();

private:
    struct Call {
        Component* owner;  ///< Null once it is over.
        std::string name;
        double due;
        float period;
        std::function<void()> action;
    };
    struct Task {
        Component* owner;  ///< Null once it is over.
        std::optional<Routine> routine;
        double due = 0;
        bool realTime = false;
        std::uint64_t waitingSince = 0;  ///< Frame.
        bool executing = false;
    };

    void makeDueCalls();
    void resumeDueRoutines();
    void resume(Task& task);
    bool hasCome(double due, bool realTime) const;
    static void end(Call& call);
    static void end(Task& task);

    const GameTime& time_;
    // On the heap, so that an entry stays put while its action adds others.
    std::vector<std::unique_ptr<Call>> calls_;
    std::vector<std::unique_ptr<Task>> tasks_;
};

Scheduler& scheduler();

}  // namespace engine

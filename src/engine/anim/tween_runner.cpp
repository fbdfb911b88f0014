/*
 * Keeps the started tweens in one shared list and advances them in each tween phase. An owner set
 * to null marks an entry as over, whether it ended, was killed or lost its object. Entries are
 * erased only after the loop, which lets callbacks start and kill tweens while it runs.
 */
#include <algorithm>
#include <deque>

#include "engine/anim/tween.h"
#include "engine/scene/engine.h"
#include "engine/scene/object.h"

namespace engine {
namespace {

struct RunningTween {
    Ref<Object> owner;  ///< Null once it is over, for whatever reason.
    Tween tween;
    TweenClock clock;
};

class TweenRunner {
public:
    TweenRunner() {
        Engine::current().on(Phase::tweens, [this] { run(); });
    }

    std::deque<RunningTween> tweens;  ///< A deque, because callbacks add to it while it runs.

private:
    void run() {
        // The count is taken beforehand, so a tween started by a callback first moves in the next
        // phase. Adding to the end of a deque leaves the reference to the running entry valid.
        for (std::size_t i = 0, count = tweens.size(); i < count; ++i) advance(tweens[i]);
        std::erase_if(tweens, [](const RunningTween& running) { return !running.owner; });
    }

    static void advance(RunningTween& running) {
        if (!running.owner) return;
        const float elapsed =
            running.clock == TweenClock::real ? gameTime().realDelta() : deltaTime();
        bool over = true;  // One that throws is dropped.
        logFailures([&] {
            // Looks at the owner anew each time, so a kill from inside a callback stops the tween
            // there.
            const auto wanted = [&] { return static_cast<bool>(running.owner); };
            over = running.tween.advance(elapsed, wanted).has_value();
        });
        if (over) running.owner = nullptr;
    }
};

}  // namespace

void startTween(Object& owner, Tween tween, TweenClock clock) {
    shared<TweenRunner>().tweens.push_back({owner, std::move(tween), clock});
}

void killTweens(const Object& owner) {
    for (RunningTween& running : shared<TweenRunner>().tweens) {
        if (running.owner.get() == &owner) running.owner = nullptr;
    }
}

// Still true inside a tween's own onComplete, since its entry is marked as over only after advance
// returns.
bool isTweening(const Object& owner) {
    return std::ranges::any_of(shared<TweenRunner>().tweens, [&](const RunningTween& running) {
        return running.owner.get() == &owner;
    });
}

}  // namespace engine

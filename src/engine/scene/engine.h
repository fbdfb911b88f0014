#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <vector>

#include "engine/math/random.h"
#include "engine/scene/game_time.h"
#include "engine/scene/shared.h"

namespace engine {

class Scene;
class SceneLibrary;
class Scheduler;

/// The places in a frame where the engine's services do their work, in order.
enum class Phase {
    input,     ///< Before anything else: devices are read.
    pointers,  ///< Touches and keys reach the interface.
    physics,   ///< In every step, after `onStep`.
    bodies,    ///< After `onFrame`, delayed calls and routines: what they moved is swept.
    tweens,
    animation,
    sound,      ///< After `onLateFrame`.
    layout,     ///< The last change before drawing.
    immediate,  ///< After drawing: the immediate-mode interface.
    commit,     ///< After deferred destruction, before scene changes.
    count
};

/// One running game: its clocks, its scene and its services. There is one at a time, on one thread.
/// Game code never sees this class; it asks for the service that it needs by that service's header.
class Engine {
public:
    explicit Engine(std::uint64_t seed = 1);
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    static Engine& current();

    /// Advances by `realSeconds`, or by `GameTime::longestFrame` if that is less.
    /// `draw` may be empty, and must change no state.
    void runFrame(float realSeconds, const std::function<void()>& draw = {});

    /// Carries out the scene loads that were asked for, as the end of a frame does.
    void finishLoads();

    /// Has `work` done in every `phase` from now on. A service calls this from its constructor.
    void on(Phase phase, std::function<void()> work);

private:
    friend GameTime& gameTime();
    friend Random& chance();
    friend Random& cosmeticChance();
    friend Scene& scene();
    friend SceneLibrary& scenes();
    friend Scheduler& scheduler();
    friend void* detail::findShared(std::size_t key);
    friend void detail::storeShared(std::size_t key, std::shared_ptr<void> value);

    void run(Phase phase);

    GameTime time_;
    Random chance_;
    Random cosmeticChance_;
    std::unique_ptr<Scheduler> scheduler_;
    std::unique_ptr<Scene> scene_;
    std::unique_ptr<SceneLibrary> scenes_;
    std::array<std::deque<std::function<void()>>, static_cast<std::size_t>(Phase::count)> work_;
    std::vector<std::shared_ptr<void>> sharedByKey_;
    std::vector<std::size_t> sharedOrder_;
};

}  // namespace engine

/*
 * Owns the one running game and drives its frame: clocks, input, fixed steps, frame ticks and
 * drawing, then destruction and scene loads. Free functions such as `scene` reach its parts
 * through `Engine::current`, so they throw when no engine is registered. Services sit in a table
 * indexed by key and hook their work into the phases.
 */
#include "engine/scene/engine.h"

#include "engine/platform/error.h"
#include "engine/scene/chance.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_library.h"
#include "engine/scene/scheduler.h"

namespace engine {
namespace {

Engine* running = nullptr;

}  // namespace

Engine::Engine(std::uint64_t seed)
    : chance_(seed),
      cosmeticChance_(Random(~seed).bits()),
      scheduler_(std::make_unique<Scheduler>(time_)),
      scene_(std::make_unique<Scene>()),
      scenes_(std::make_unique<SceneLibrary>()) {
    if (running) throw Error("only one engine can run at a time");
    running = this;
}

Engine::~Engine() {
    // Objects go while the engine is still registered, so their `onDestroy` can reach the
    // services.
    scene_->removeRoots(true);
    while (!sharedOrder_.empty()) {
        // Newest first, so a service ends before those it asked for in its constructor. Its table
        // entry is already empty when its destructor runs.
        const std::shared_ptr<void> newest = std::move(sharedByKey_[sharedOrder_.back()]);
        sharedOrder_.pop_back();
    }
    running = nullptr;
}

Engine& Engine::current() {
    if (!running) throw Error("no engine is running");
    return *running;
}

void Engine::runFrame(float realSeconds, const std::function<void()>& draw) {
    const auto tick = [this](Component::Tick which) {
        scene_->startPending();
        scene_->ticks_[which].run();
    };

    time_.beginFrame(realSeconds);
    run(Phase::input);
    scene_->startPending();
    run(Phase::pointers);

    while (time_.nextStep()) {
        tick(Component::step);
        run(Phase::physics);
    }

    tick(Component::frame);
    scheduler_->run();
    run(Phase::bodies);
    run(Phase::tweens);
    run(Phase::animation);
    tick(Component::lateFrame);
    run(Phase::sound);
    run(Phase::layout);

    if (draw) draw();
    run(Phase::immediate);

    // Runs after drawing, so an object doomed during this frame's ticks is still drawn once.
    scene_->removeDoomed();
    run(Phase::commit);
    finishLoads();
}

void Engine::finishLoads() {
    scenes_->finishLoads();
}

void Engine::on(Phase phase, std::function<void()> work) {
    work_[static_cast<std::size_t>(phase)].push_back(std::move(work));
}

void Engine::run(Phase phase) {
    const auto& work = work_[static_cast<std::size_t>(phase)];
    // By index: one service's work may bring another to life.
    for (std::size_t i = 0; i < work.size(); ++i) logFailures(work[i]);
}

GameTime& gameTime() {
    return Engine::current().time_;
}

Random& chance() {
    return Engine::current().chance_;
}

Random& cosmeticChance() {
    return Engine::current().cosmeticChance_;
}

Scene& scene() {
    return *Engine::current().scene_;
}

SceneLibrary& scenes() {
    return *Engine::current().scenes_;
}

Scheduler& scheduler() {
    return *Engine::current().scheduler_;
}

std::size_t detail::nextSharedKey() {
    // Counts for the whole process, so a key stays valid for a later engine.
    static std::size_t count = 0;
    return count++;
}

void* detail::findShared(std::size_t key) {
    const auto& byKey = Engine::current().sharedByKey_;
    return key < byKey.size() ? byKey[key].get() : nullptr;
}

void detail::storeShared(std::size_t key, std::shared_ptr<void> value) {
    if (findShared(key)) throw Error("a service was provided after its first use");
    Engine& engine = Engine::current();
    // Keys may arrive out of order: storing key 5 in an empty table leaves five null entries,
    // which `findShared` reports as missing.
    if (key >= engine.sharedByKey_.size()) engine.sharedByKey_.resize(key + 1);
    engine.sharedByKey_[key] = std::move(value);
    engine.sharedOrder_.push_back(key);
}

}  // namespace engine

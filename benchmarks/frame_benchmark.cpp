/*
 * Measures what the engine adds to the cost of a component's onFrame. The first row sets a frame
 * of 5,000 counting components against a loop over as many plain virtual objects; the second sets
 * that frame, with 50,000 switched-off objects beside it, against itself without them. timeFrames
 * serves three of the four sides, told apart by inactiveCount.
 */
#include <memory>

#include "comparison.h"
#include "engine/scene/engine.h"
#include "engine/scene/scene.h"

namespace {

constexpr int activeCount = 5000;

struct Counter : engine::Component {
    int frames = 0;
    void onFrame() override { ++frames; }
};

struct Plain {
    virtual ~Plain() = default;
    virtual void onFrame() = 0;
};

struct PlainCounter : Plain {
    int frames = 0;
    void onFrame() override { ++frames; }
};

void timeFrames(benchmark::State& state, int inactiveCount) {
    engine::Engine engine;
    for (int i = 0; i < activeCount + inactiveCount; ++i) {
        engine::scene().create("Counter").add<Counter>().object().setActive(i < activeCount);
    }
    engine.runFrame(1.0f / 30);
    for ([[maybe_unused]] auto _ : state) engine.runFrame(1.0f / 30);
}

void timeVirtualCalls(benchmark::State& state) {
    std::vector<std::unique_ptr<Plain>> counters;
    counters.reserve(activeCount);
    for (int i = 0; i < activeCount; ++i) counters.push_back(std::make_unique<PlainCounter>());
    for ([[maybe_unused]] auto _ : state) {
        for (const auto& counter : counters) {
            Plain* unknown = counter.get();
            // Hides from the compiler which class the pointer leads to, or it could replace the
            // virtual call with a direct or inlined one.
            benchmark::DoNotOptimize(unknown);
            unknown->onFrame();
        }
    }
}

const bool active =
    compare({"a frame of 5,000 active components", [](auto& state) { timeFrames(state, 0); },
             "a plain loop of virtual calls", timeVirtualCalls, 3});

const bool inactive = compare(
    {"that frame beside 50,000 inactive objects", [](auto& state) { timeFrames(state, 50000); },
     "the frame without them", [](auto& state) { timeFrames(state, 0); }, 1.1});

}  // namespace

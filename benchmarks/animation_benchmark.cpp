/*
 * Times an engine frame that animates 200 running soldiers against a bare recursive walk that
 * turns the objects of the same models, both built in the scene of a local Engine before their
 * timed loop starts.
 */
#include "comparison.h"
#include "content/models/people/person.h"
#include "engine/anim/animator.h"
#include "engine/scene/engine.h"
#include "engine/scene/scene.h"

namespace {

constexpr int soldierCount = 200;

engine::Object& addSoldier() {
    engine::Object& soldier = engine::scene().create("Soldier");
    content::addPersonModel(soldier, content::Person::rifleman);
    return soldier;
}

void timeAnimation(benchmark::State& state) {
    engine::Engine engine;
    for (int i = 0; i < soldierCount; ++i) {
        content::addPersonAnimator(addSoldier(), content::Person::rifleman).setBool("canRun", true);
    }
    for ([[maybe_unused]] auto _ : state) engine.runFrame(1.0f / 30);
}

void turnTree(engine::Object& object, engine::Quat turn) {
    object.setLocalRotation(engine::slerp(object.localRotation(), turn, 0.5f));
    for (engine::Object* child : object.children()) turnTree(*child, turn);
}

void timeBlendingByHand(benchmark::State& state) {
    engine::Engine engine;
    std::vector<engine::Object*> soldiers;
    soldiers.reserve(soldierCount);
    for (int i = 0; i < soldierCount; ++i) soldiers.push_back(&addSoldier());
    float pitch = 0;
    for ([[maybe_unused]] auto _ : state) {
        // The target moves on by 10 each pass. With a fixed one, halving the gap every time would
        // soon leave each slerp between two nearly equal rotations.
        const engine::Quat turn = engine::euler(pitch += 10, 0, 0);
        for (engine::Object* soldier : soldiers) turnTree(*soldier, turn);
    }
}

// The initializer is there for its side effect: it puts the row into the list that main walks.
const bool added = compare({"animating 200 running soldiers", timeAnimation,
                            "one slerp for each of their bones", timeBlendingByHand, 3});

}  // namespace

/*
 * Bakes short procedural clips and joins them into a state machine that bobs whatever object it
 * runs on. `machineFor` turns the amplitudes of a `Gait` into three looping strides, a rise and a
 * landing, then links them by speed, jump and contact with the ground. The head and the weapon
 * share this graph and differ only in their numbers. Each machine is built at the first call and
 * shared by later ones.
 */
#include "content/templates/rigs/kit_gait.h"

#include <cmath>

namespace content {

using namespace engine;

namespace {

/// How far a stride swings something, in metres and degrees.
struct Swing {
    float side = 0;
    float drop = 0;
    float roll = 0;
};

struct Gait {
    Swing idle, walk, run;
    float airborne;  ///< Metres that it floats up during a jump.
    float landing;   ///< Metres that it dips at the end of one.
};

/// A figure of eight: once from side to side, and down at both footfalls.
ClipPtr stride(std::string name, float length, Swing swing) {
    return bakeClip({std::move(name), length, Wrap::loop}, {""}, [=](float time) {
        const float angle = 2 * pi * time / length;
        // The drop runs at twice the rate of the side swing, so in a 0.9 s walk it is lowest at
        // 3/8 and 7/8 of the clip, about 0.34 s and 0.79 s. Each sine is back at zero at the end,
        // so the loop has no jump.
        const Vec3 offset{swing.side * std::sin(angle), swing.drop * std::sin(2 * angle), 0};
        return std::vector<Pose>{{offset, euler(0, 0, swing.roll * std::sin(angle))}};
    });
}

/// Goes up by `height` and, with a `share` of 1, all the way back.
ClipPtr heave(std::string name, float length, float height, float share) {
    return bakeClip({std::move(name), length}, {""}, [=](float time) {
        // A share of 0.5 stops the sine at its peak, so "air" ends at full height. A share of 1
        // returns to zero: with a landing of 0.09, "land" is 0.09 m down at 0.15 s and level again
        // at 0.3 s.
        return std::vector<Pose>{{axis::up * height * std::sin(pi * share * time / length)}};
    });
}

StateMachinePtr machineFor(const Gait& gait) {
    constexpr float walking = 0.8f;
    // Halfway between the two speeds, (4 + 7.2) / 2 = 5.6, so either steady speed is well clear of
    // the switch.
    constexpr float running = (kitWalkSpeed + kitRunSpeed) / 2;
    const auto state = [](ClipPtr clip) { return AnimatorState{clip->name, clip}; };

    AnimatorLayer layer;
    layer.states = {state(stride("idle", 6, gait.idle)), state(stride("walk", 0.9f, gait.walk)),
                    state(stride("run", 0.6f, gait.run)),
                    state(heave("air", 0.4f, gait.airborne, 0.5f)),
                    state(heave("land", 0.3f, -gait.landing, 1))};
    // Landing also waits for "jump" to go off, since the body may still count as grounded as it
    // takes off. There is no link from "idle" to "run": a sudden sprint passes through "walk".
    layer.transitions = {
        {{}, "air", {when::on("jump")}},
        {{}, "air", {when::off("grounded")}},
        {{"air"}, "land", {when::on("grounded"), when::off("jump")}, 0.06f},
        {{"land"}, "idle", {}, 0.1f, 0.9f},
        {{"idle"}, "walk", {when::above("speed", walking)}},
        {{"walk"}, "idle", {when::below("speed", walking)}},
        {{"walk"}, "run", {when::above("speed", running)}},
        {{"run"}, "walk", {when::below("speed", running)}},
    };
    return finishMachine({{{"grounded", ParameterKind::boolean},
                           {"jump", ParameterKind::boolean},
                           {"speed", ParameterKind::number}},
                          {std::move(layer)}});
}

}  // namespace

StateMachinePtr headGait() {
    // `idle` is left out and so stays zero: the head is still when the player stands, while the
    // weapon below drifts a little.
    static const StateMachinePtr machine = machineFor({.walk = {0.012f, 0.014f, 0.1f},
                                                       .run = {0.025f, 0.032f, 0.35f},
                                                       .airborne = 0.02f,
                                                       .landing = 0.09f});
    return machine;
}

StateMachinePtr weaponGait() {
    static const StateMachinePtr machine = machineFor({.idle = {0.0003f, 0.0004f, 0.1f},
                                                       .walk = {0.004f, 0.0025f, 0.6f},
                                                       .run = {0.022f, 0.01f, 2.5f},
                                                       .airborne = 0.012f,
                                                       .landing = 0.018f});
    return machine;
}

}  // namespace content

/*
 * Gives the animation tests a small figure, clips that shift its bones along x, and a component
 * that reacts to clip events. As the clips move nothing but x, a test can tell which clip is at
 * work, and how far along, from one number.
 */
#pragma once

#include "engine/anim/clip.h"
#include "engine/scene/object.h"
#include "support/engine_test.h"

/// Notes the clip events that reach its object.
class ClipEventLog : public engine::Component {
public:
    ClipEventLog() {
        handle("Step", &ClipEventLog::step);
        handle("Vanish", &ClipEventLog::vanish);
    }
    int steps = 0;

private:
    void step() { ++steps; }
    // Destroys the figure at once, in the middle of the event's delivery, along with this
    // component and the player that sent it.
    void vanish() { destroyNow(object()); }
};

/// A figure with the bones "Leg", "Chest" and, below that, "Arm".
class ClipTest : public EngineTest {
protected:
    /// Moves every bone along x.
    static engine::ClipPtr slide(std::string name, float from, float to, float length = 1,
                                 engine::Wrap wrap = engine::Wrap::once,
                                 std::vector<engine::ClipEvent> events = {}) {
        engine::Clip clip{std::move(name), length, wrap, {}, std::move(events)};
        // The figure has no bone called Missing, so clips made here also cover a track without a
        // target.
        for (const char* bone : {"Leg", "Chest", "Arm", "Missing"}) {
            clip.tracks.push_back({bone, {{0, {from, 0, 0}}, {length, {to, 0, 0}}}});
        }
        return finishClip(std::move(clip));
    }
    static engine::ClipPtr still(std::string name, float x) {
        return slide(std::move(name), x, x, 1, engine::Wrap::loop);
    }
    // Local, because Arm hangs below Chest and both are moved: in world space their shifts would
    // add up.
    float x(const char* bone = "Leg") const { return figure.child(bone).localPosition().x; }

    // Must stay declared before events, whose initialiser adds a component to it.
    engine::Object& figure = build("Figure", [](engine::Object& root) {
        root.addChild("Leg");
        root.addChild("Chest").addChild("Arm");
    });
    ClipEventLog& events = figure.add<ClipEventLog>();
};

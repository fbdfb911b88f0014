/*
 * Lets a test build widgets at known pixels and act on them as a user would. Input goes through
 * `post`, which runs a frame after each event, so its effect can be checked straight away. Buttons
 * made by `button` add their names to one string, and `takeClicks` returns and empties it, which
 * shows both who was clicked and in what order.
 */
#pragma once

#include "engine/input/input.h"
#include "engine/render/screen.h"
#include "engine/ui/canvas.h"
#include "engine/ui/control.h"
#include "engine/ui/widget.h"
#include "support/engine_test.h"

/// A canvas on a screen of the reference size, so that units are pixels.
class InterfaceTest : public EngineTest {
protected:
    InterfaceTest() { engine::screen() = {1920, 1080}; }

    static engine::Object& makeCanvas(int sortOrder = 0) {
        return build("Canvas", [=](engine::Object& root) {
            root.add<engine::Widget>();
            root.add<engine::Canvas>().sortOrder = sortOrder;
        });
    }

    /// A child whose bottom left corner is that far from its parent's.
    static engine::Object& box(engine::Object& parent, std::string name, engine::Vec2 corner,
                               engine::Vec2 size = {100, 100}) {
        const auto place = engine::Placement::at(engine::anchor::bottomLeft, size, corner);
        return addWidget(parent, std::move(name), place).object();
    }

    /// One that writes its name to `clicks_`.
    engine::Button& button(engine::Object& parent, const std::string& name, engine::Vec2 corner) {
        auto& made = box(parent, name, corner).add<engine::Button>();
        // `name` is captured by copy, because the caller's string may be gone by the time of a
        // click.
        made.clicked.connect([this, name] { clicks_ += name + ";"; });
        return made;
    }

    void post(engine::InputEvent event) {
        engine::input().post(event);
        runFrames();
    }
    void down(engine::Vec2 at, int id = 0) { touch(id, engine::TouchPhase::began, at); }
    void move(engine::Vec2 at, int id = 0) { touch(id, engine::TouchPhase::moved, at); }
    void up(engine::Vec2 at, int id = 0) { touch(id, engine::TouchPhase::ended, at); }
    // Press and release fall in separate frames, as `post` runs one for each.
    void tap(engine::Vec2 at) {
        down(at);
        up(at);
    }

    std::string takeClicks() { return std::exchange(clicks_, {}); }

    // Made on first use, so a test that needs another canvas may create it earlier. After the
    // canvas is destroyed the `Ref` reads null and the next call makes a new one.
    engine::Object& canvas() { return canvas_ ? *canvas_ : *(canvas_ = makeCanvas()); }

private:
    void touch(int id, engine::TouchPhase phase, engine::Vec2 at) {
        post(engine::TouchEvent{id, phase, at});
    }

    engine::Ref<engine::Object> canvas_;
    std::string clicks_;
};

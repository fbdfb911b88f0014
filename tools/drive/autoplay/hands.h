#pragma once

#include <set>

#include "engine/input/key.h"
#include "engine/math/vector.h"

namespace drive {

/// The autoplayer's only way to act: keys and a mouse, posted as a device would.
class Hands {
public:
    Hands() = default;
    Hands(const Hands&) = delete;
    Hands& operator=(const Hands&) = delete;
    ~Hands();

    /// Keeps a key down through the next frame. One that is not asked for again comes up.
    void hold(engine::Key key) { wanted_.insert(key); }
    /// Presses a key, or lets it up if it is still down, so that it is pressed again and again.
    void press(engine::Key key);
    /// Moves the mouse to bring `view` round to `direction`, no faster than a person would.
    void turnTowards(engine::Vec3 view, engine::Vec3 direction);

    /// Posts what was asked for since the last call.
    void act();

private:
    /// Learns how far a count turns the view, which differs from rig to rig and with the zoom.
    void feelSensitivity(engine::Vec2 heading);

    std::set<engine::Key> wanted_;
    std::set<engine::Key> down_;
    engine::Vec2 counts_;  ///< For the next frame.
    engine::Vec2 lastCounts_;
    engine::Vec2 lastHeading_;  ///< Degrees right and up, before those counts.
    float degreesPerCount_ = 0.1f;
};

}  // namespace drive

#pragma once

#include "engine/scene/object.h"

namespace game {

/// A prop that takes the message "Damage", and is replaced by its remains in the first frame that
/// finds its hit points spent. A missing template is an `Error`.
class Breakable : public engine::Component {
public:
    float hitpoints;

    void Damage(float damage) { hitpoints -= damage; }
    void onFrame() override;

protected:
    explicit Breakable(float strength);

private:
    virtual void leaveRemains() = 0;
};

class breakablelight final : public Breakable {
public:
    engine::Template brokenobject;

    breakablelight() : Breakable(50) {}

private:
    void leaveRemains() override;
};

/// Bursts, and throws the bodies around it, its own pieces among them.
class crate : public Breakable {
public:
    engine::Template spawnobject;
    float radius = 3;   ///< Metres.
    float power = 100;  ///< Newtons.

    crate() : Breakable(100) {}

protected:
    void leaveRemains() override;
};

/// A crate that goes with a bang. It damages nothing by itself.
class explosive final : public crate {
public:
    engine::Template explosion;

private:
    void leaveRemains() override;
};

}  // namespace game

#pragma once

#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/render/mesh_renderer.h"

// What makes a machine look and sound alive. No rule depends on any of it.
namespace content::machines {

/// Turns its object steadily, as a rotor turns.
class Spinner : public engine::Component {
public:
    engine::Vec3 rate;  ///< Degrees a second, about its own axes.

    explicit Spinner(engine::Vec3 degreesPerSecond) : rate(degreesPerSecond) {}
    void onFrame() override;
};

/// Rolls axles and tracks as far as its object travels, or turns on the spot.
class RunningGear : public engine::Component {
public:
    struct Axle {
        engine::Ref<engine::Object> object;
        float radius;  ///< Metres.
    };
    std::vector<Axle> axles;

    engine::Ref<engine::MeshRenderer> track;   ///< May be null.
    std::vector<engine::MeshPtr> trackPhases;  ///< The links, at even steps through one pitch.
    float trackPitch = 1;                      ///< Metres from link to link.

    void onStart() override { last_ = object().worldPose(); }
    void onLateFrame() override;

private:
    engine::Pose last_;
    float travelled_ = 0;
};

/// Keeps a body on its wheels or under its rotor, however its parent pitches to face the player.
class Suspension : public engine::Component {
public:
    float sway = 0;   ///< Degrees by which it rocks.
    float heave = 0;  ///< Metres by which it rises and sinks.
    float tempo = 1;  ///< Of both; about the number of swings in a second.
    float lean = 0;   ///< Degrees that its nose dips for each metre a second of speed.

    void onStart() override;
    void onLateFrame() override;

private:
    engine::Vec3 rest_;
    engine::Vec3 last_;
    float speed_ = 0;
    float phase_ = 0;
};

/// Runs the looping source beside it: silent in a pause or with sound off, and higher with speed.
class EngineNoise : public engine::Component {
public:
    engine::Ref<engine::AudioSource> source;
    float revving = 0.05f;  ///< Pitch gained for each metre a second.

    void onStart() override { last_ = position(); }
    void onFrame() override;

private:
    engine::Vec3 last_;
};

/// Gives `root` an engine, heard from its place or, for the player's own, from all around.
enum class Heard { fromItsPlace, fromInside };
EngineNoise& addEngineNoise(engine::Object& root, engine::AudioClip clip, Heard heard);

}  // namespace content::machines

#pragma once

#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/scene/object.h"

// Parts of the effects that something leaves when it breaks. None of them deals damage.
namespace game {

/// Destroys its object once that object's particle system has played out.
class ImpactEffect : public engine::Component {
public:
    void onFrame() override;
};

/// As it starts, plays one of its sounds and throws the bodies around it.
class Explosion : public engine::Component {
public:
    int Force = 0;   ///< Newtons.
    int Radius = 0;  ///< Metres.
    std::vector<engine::AudioClip> Sounds;

    void onStart() override;
};

/// As it starts, plays one of its sounds and scatters fragments.
class ExplosionObject : public engine::Component {
public:
    engine::Vec3 Force;       ///< The most on each axis, either way, in newtons.
    engine::Template Prefab;  ///< A fragment; may be empty.
    int Num = 0;
    int Scale = 20;  ///< Of each fragment; below 1 leaves its own.
    std::vector<engine::AudioClip> Sounds;
    float LifeTimeObject = 2;  ///< Seconds that it and its fragments last.
    bool RandomScale = false;  ///< Each fragment draws a scale below `Scale`.

    void onStart() override;

private:
    void throwFragment() const;
};

}  // namespace game

#pragma once

#include "engine/audio/audio_clip.h"

namespace content::sounds {

/// These loop; raise the pitch with the speed.
engine::AudioClip jeepEngine();
engine::AudioClip truckEngine();
engine::AudioClip tankEngine();
engine::AudioClip rotor();
engine::AudioClip turretServo();

/// Loudest two seconds in.
engine::AudioClip jetFlyBy();
engine::AudioClip bombWhistle();

}  // namespace content::sounds

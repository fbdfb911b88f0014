#pragma once

#include "engine/audio/audio_clip.h"

namespace content::sounds {

/// The 17 radio calls: 0 to 5 announce a wave (3 and 4 also the alarm), 6 to 8 follow a kill (8
/// also low ammunition), and 9 to 16 are battle chatter. A soldier breaking cover calls 5 and 6, 6
/// alone, or 9.
std::vector<engine::AudioClip> radioVoices();
engine::AudioClip gameOverVoice();

std::vector<engine::AudioClip> playerHurts();
std::vector<engine::AudioClip> soldierHurts();
std::vector<engine::AudioClip> soldierDeaths();

enum class Animal { deer, goat, boar, hyena, lion, creeper, last = creeper };

struct AnimalSounds {
    engine::AudioClip call;
    engine::AudioClip attack;
    std::vector<engine::AudioClip> hurts;
    engine::AudioClip death;
};

AnimalSounds animal(Animal kind);

}  // namespace content::sounds

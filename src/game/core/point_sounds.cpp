/*
 * Both calls pass through one test, so an unset clip or a sound setting that is off ends in
 * silence; a list of takes is first narrowed to one by chance.
 */
#include "game/core/point_sounds.h"

#include "engine/audio/audio_source.h"
#include "engine/scene/chance.h"
#include "game/core/constants.h"

namespace game {

using namespace engine;

void playSoundAt(const AudioClip& clip, Vec3 point, float volume) {
    if (clip && Constants::isSoundOn()) playClipAtPoint(clip, point, volume);
}

void playAnySoundAt(const std::vector<AudioClip>& takes, Vec3 point, float volume) {
    if (!takes.empty()) playSoundAt(cosmeticChance().pick(takes), point, volume);
}

}  // namespace game

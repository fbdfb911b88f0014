#pragma once

#include "engine/audio/audio_clip.h"

namespace content::sounds {

engine::AudioClip buttonClick();
engine::AudioClip purchase();
engine::AudioClip refusal();
engine::AudioClip claimReward();
engine::AudioClip giftPopUp();
engine::AudioClip collectStar();
engine::AudioClip typewriterTick();
engine::AudioClip wheelTick();
engine::AudioClip wheelWin();
/// A sting for the moment when the enemy or a herd notices the player.
engine::AudioClip alert();
/// A heartbeat and a beep; it loops.
engine::AudioClip lowHealthAlarm();

}  // namespace content::sounds

#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/scene/component.h"

namespace engine {

/// Plays one clip, and any number of one-shots over it. Its fields apply to what already plays.
/// Sound runs on real time, whatever the time scale, and ends when the source is disabled. While
/// game time stands still (a time scale of 0) the world's sources hold where they are.
/// Playing a null clip, or on a disabled source or an inactive object, does nothing.
class AudioSource : public Component {
public:
    AudioClip clip;  ///< Changing it stops the clip that was playing.
    bool playOnEnable = false;
    bool loop = false;
    bool mute = false;
    float volume = 1;         ///< 0..1.
    float pitch = 1;          ///< A factor on speed, so it changes the length too.
    bool spatial = false;     ///< Heard from the object's place, not from everywhere.
    float minDistance = 4;    ///< Metres within which a spatial sound has its full volume.
    float maxDistance = 150;  ///< Metres at which it has faded to nothing.
    /// Holds while game time stands still. The interface's sounds and music play on instead.
    bool holdsWhileTimeStands = true;

    /// Plays `clip` from its start, or from where it was paused.
    void play();
    /// Makes `next` the source's clip, and plays it.
    void play(AudioClip next);
    /// Plays over whatever is playing, at `volumeScale` times the source's volume.
    void playOneShot(const AudioClip& shot, float volumeScale = 1);
    /// Holds `clip` where it is; one-shots play on.
    void pause();
    /// Ends the clip and the one-shots.
    void stop();
    /// True while the clip or a one-shot sounds, with or without a device.
    bool isPlaying() const;

    void onEnable() override;
    void onDisable() override;

private:
    bool canPlay() const;
};

/// Plays `clip` once at a place in the world; it needs no object and outlives its cause, and rings
/// out even while game time stands still.
/// Within `minDistance` metres it has its full volume.
void playClipAtPoint(const AudioClip& clip, Vec3 point, float volume = 1, float minDistance = 8);

}  // namespace engine

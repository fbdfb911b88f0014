#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/ease.h"
#include "engine/math/pose.h"

namespace engine {

/// What a clip does at its end.
enum class Wrap {
    once,  ///< Shows its last frame, then stops and rewinds.
    loop,
    hold,  ///< Stays on its last frame, and still counts as playing.
};

template <class T>
struct Keyframe {
    float time;  ///< Seconds.
    T value;
    Ease ease = Ease::linear;  ///< Of the way here from the key before.
};

/// One bone's local pose over time, keys in order of time. A channel without keys is left alone.
struct Track {
    std::string bone;  ///< An object below the player; empty for the player's own.
    std::vector<Keyframe<Vec3>> position;
    std::vector<Keyframe<Quat>> rotation;
    std::vector<Keyframe<Vec3>> scale;
};

/// A message that goes to the player's object whenever playback passes `time`.
struct ClipEvent {
    float time;  ///< Seconds.
    std::string message;
};

struct Clip {
    std::string name;
    float length = 1;  ///< Seconds.
    Wrap wrap = Wrap::once;
    std::vector<Track> tracks;
    std::vector<ClipEvent> events;
};

/// A finished clip never changes, so players share it.
using ClipPtr = std::shared_ptr<const Clip>;

/// Checks the clip and shares it. No length, or keys out of order, are an `Error`.
ClipPtr finishClip(Clip clip);

/// Makes the tracks of `clip` by asking `poseAt` for the local pose of each of `bones`, 30 times a
/// second from 0 to its length. Position and rotation are always keyed; scale only if it is not 1.
ClipPtr bakeClip(Clip clip, const std::vector<std::string>& bones,
                 const std::function<std::vector<Pose>(float time)>& poseAt);

/// The value of a channel, which must have a key; it is level before the first and after the last.
float sample(const std::vector<Keyframe<float>>& keys, float time);
Vec3 sample(const std::vector<Keyframe<Vec3>>& keys, float time);
Quat sample(const std::vector<Keyframe<Quat>>& keys, float time);

}  // namespace engine

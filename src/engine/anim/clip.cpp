/*
 * Checks, bakes and samples keyframe clips. `bakeClip` turns a pose function into evenly spaced
 * keys, thins the channels that never change, and passes the result through `finishClip`, which
 * checks it and makes it shared and constant. The `sample` overloads all go through `sampleKeys`,
 * which relies on the key order that `finishClip` checks.
 */
#include "engine/anim/clip.h"

#include <algorithm>
#include <cmath>

#include "engine/platform/error.h"

namespace engine {
namespace {

constexpr float bakedKeysPerSecond = 30;

template <class T>
T between(T from, T to, float factor) {
    return from + (to - from) * factor;
}

Quat between(Quat from, Quat to, float factor) {
    // A rotation and its negative are the same turn, so a negative dot product flips one of them
    // to go the shorter way round. The weighted sum is not of unit length, hence `normalize`.
    return normalize(from * (1 - factor) + to * (dot(from, to) < 0 ? -factor : factor));
}

template <class T>
T sampleKeys(const std::vector<Keyframe<T>>& keys, float time) {
    // These two returns also settle a channel with a single key. Past them `time` lies strictly
    // between the first and last key, which keeps both walks below inside the vector.
    if (time >= keys.back().time) return keys.back().value;
    if (time <= keys.front().time) return keys.front().value;

    // Baked keys are evenly spaced, so this guess is nearly always right.
    const float share = inverseLerp(keys.front().time, keys.back().time, time);
    auto from = keys.begin() + static_cast<int>(share * (keys.size() - 1));
    while (from->time > time) --from;
    while (from[1].time <= time) ++from;
    // The second walk has passed any keys that share a time, so `to` is later than `time` and the
    // division below is never by zero.
    const auto to = from + 1;
    const float progress = (time - from->time) / (to->time - from->time);
    return between(from->value, to->value, eased(to->ease, progress));
}

template <class T>
bool inOrder(const std::vector<Keyframe<T>>& keys) {
    return std::ranges::is_sorted(keys, {}, &Keyframe<T>::time);
}

template <class T>
void keepOneIfLevel(std::vector<Keyframe<T>>& keys) {
    const auto asFirst = [&](const Keyframe<T>& key) {
        return length(key.value - keys.front().value) < 1e-5f;
    };
    // Sampling a lone key gives its value at any time, so nothing is lost.
    if (std::ranges::all_of(keys, asFirst)) keys.resize(1);
    keys.shrink_to_fit();
}

}  // namespace

ClipPtr finishClip(Clip clip) {
    // Written as a negation so that a NaN length fails too. Players divide by the length.
    if (!(clip.length > 0)) throw Error("Clip \"{}\" has no length", clip.name);
    for (const Track& track : clip.tracks) {
        if (!inOrder(track.position) || !inOrder(track.rotation) || !inOrder(track.scale)) {
            throw Error("Clip \"{}\" has keys out of order for \"{}\"", clip.name, track.bone);
        }
    }
    return std::make_shared<const Clip>(std::move(clip));
}

ClipPtr bakeClip(Clip clip, const std::vector<std::string>& bones,
                 const std::function<std::vector<Pose>(float time)>& poseAt) {
    std::vector<Track> tracks;
    tracks.reserve(bones.size());
    for (const std::string& bone : bones) tracks.push_back({bone});

    // Half a second gives 15 spans and 16 keys. A tenth would give 3 spans, so the minimum of 4
    // applies, with 5 keys.
    const int spans = std::max(4, static_cast<int>(std::ceil(clip.length * bakedKeysPerSecond)));
    for (int key = 0; key <= spans; ++key) {
        const float time = clip.length * key / spans;
        const std::vector<Pose> poses = poseAt(time);
        for (std::size_t bone = 0; bone < bones.size(); ++bone) {
            const Pose& pose = poses.at(bone);
            tracks[bone].position.push_back({time, pose.position});
            tracks[bone].rotation.push_back({time, pose.rotation});
            tracks[bone].scale.push_back({time, pose.scale});
        }
    }
    for (Track& track : tracks) {
        keepOneIfLevel(track.position);
        keepOneIfLevel(track.rotation);
        keepOneIfLevel(track.scale);
        // Without keys the channel is left alone, so playing the clip does not overwrite a scale
        // set elsewhere.
        if (track.scale.size() == 1 && track.scale[0].value == Vec3{1}) track.scale.clear();
        clip.tracks.push_back(std::move(track));
    }
    return finishClip(std::move(clip));
}

float sample(const std::vector<Keyframe<float>>& keys, float time) {
    return sampleKeys(keys, time);
}
Vec3 sample(const std::vector<Keyframe<Vec3>>& keys, float time) {
    return sampleKeys(keys, time);
}
Quat sample(const std::vector<Keyframe<Quat>>& keys, float time) {
    return sampleKeys(keys, time);
}

}  // namespace engine

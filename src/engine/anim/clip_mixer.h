#pragma once

#include <deque>
#include <string>
#include <vector>

#include "engine/anim/clip.h"
#include "engine/anim/pose_blender.h"

namespace engine {

enum class ClipBlend {
    mix,       ///< Takes its weight's share from the layers below.
    additive,  ///< Adds its change since its first frame to whatever else plays.
};

/// One clip as one player plays it.
class ClipState {
public:
    ClipState(std::string stateName, ClipPtr clip);

    const std::string name;
    float time = 0;  ///< Seconds into the clip. A loop keeps counting past its length.
    float speed = 1;
    float weight = 0;  ///< Set by playing and fading; may be changed afterwards.
    int layer = 0;     ///< Higher layers win. Playing a clip stops only those of its own layer.
    Wrap wrap;
    ClipBlend blend = ClipBlend::mix;

    const ClipPtr& clip() const { return clip_; }
    float length() const { return clip_->length; }
    float normalizedTime() const { return time / length(); }
    void setNormalizedTime(float share) { time = share * length(); }
    bool playing() const { return playing_; }

    /// Restricts the clip to `bone` and all below it, along with the bones already given.
    void mixWith(std::string bone);

private:
    friend class ClipMixer;

    void fadeTo(float target, float duration);
    void advance(float elapsed);

    ClipPtr clip_;
    std::vector<std::string> mixedBones_;
    std::vector<BoundTrack> tracks_;
    float targetWeight_ = 0;
    float fadeRate_ = 0;  ///< Weight a second; 0 while not fading.
    bool bound_ = false;
    bool playing_ = false;
    bool ended_ = false;
};

/// Plays, fades and layers clips on a tree of objects: the works of `ClipPlayer` and `Animator`.
class ClipMixer {
public:
    /// States stay where they are until `clear`.
    ClipState& add(std::string name, ClipPtr clip);
    std::deque<ClipState>& states() { return states_; }
    const std::deque<ClipState>& states() const { return states_; }
    void clear();

    /// Brings `state` to full weight, and the rest of its layer to a stop, over `duration` seconds.
    void fadeTo(ClipState& state, float duration);
    void fadeOut(ClipState& state, float duration);
    void stop(ClipState& state);
    void stopAll();
    const std::vector<ClipState*>& playing() const { return playing_; }

    void addEvent(ClipPtr clip, ClipEvent event);
    /// From now on the layer's loops keep in step with the heaviest of them.
    void syncLayer(int layer) { syncedLayers_.push_back(layer); }

    /// Moves time on, poses the tree, and then sends `root` the events that were passed.
    void advance(Object& root, float elapsed);

private:
    struct AddedEvent {
        ClipPtr clip;
        ClipEvent event;
    };

    void collectEvents(const ClipState& state, float before,
                       std::vector<std::string>& messages) const;
    void keepInStep(int layer);
    void pose(Object& root);

    std::deque<ClipState> states_;
    std::vector<ClipState*> playing_;
    std::vector<AddedEvent> addedEvents_;
    std::vector<int> syncedLayers_;
    PoseBlender blender_;
};

}  // namespace engine

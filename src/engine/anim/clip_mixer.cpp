/*
 * Plays clips on a tree of objects with fades, layers and events. `states_` owns every clip state,
 * and `playing_` points to those now in play. `advance` moves each one on, notes the events it
 * passed, poses the tree, stops what has ended and only then sends the messages. `fadeTo` and
 * `fadeOut` merely set a target weight and a rate, which later calls of `advance` work off.
 */
#include "engine/anim/clip_mixer.h"

#include <algorithm>
#include <cmath>

#include "engine/platform/error.h"
#include "engine/scene/object.h"

namespace engine {
namespace {

/// Frame lengths that add up to a clip's length may fall short of it by rounding.
constexpr float timeTolerance = 1e-4f;

/// Whether playback from `before` to where `state` is now passes `moment`. A span owns its start
/// but not its end, except at the very end of the clip, so no moment counts twice.
bool passes(const ClipState& state, float before, float moment) {
    const float after = state.time;
    if (after == before) return false;
    if (state.wrap == Wrap::loop) {
        // Counts how often the moment has been left behind. In a loop of 2 seconds with the moment
        // at 0.5, going from 0.4 to 0.6 changes the count from 0 to 1, so the event fires; 0.6 to
        // 0.9 stays at 1.
        const auto lap = [&](float time) { return std::ceil((time - moment) / state.length()); };
        return lap(before) != lap(after);
    }
    if (after > before) return moment >= before && (moment < after || after == state.length());
    return moment <= before && (moment > after || after == 0);
}

float timeInClip(const ClipState& state) {
    return state.wrap == Wrap::loop ? repeat(state.time, state.length()) : state.time;
}

}  // namespace

ClipState::ClipState(std::string stateName, ClipPtr clip)
    : name(std::move(stateName)), clip_(std::move(clip)) {
    if (!clip_) throw Error("There is no clip to add as \"{}\"", name);
    wrap = clip_->wrap;
}

void ClipState::mixWith(std::string bone) {
    mixedBones_.push_back(std::move(bone));
    // The bound tracks were chosen for the former bones, so the next `pose` binds them afresh.
    bound_ = false;
}

void ClipState::fadeTo(float target, float duration) {
    // From weight 0 to 1 in 0.3 seconds is 3.33 a second. Asked again at weight 0.5 the rate would
    // be 1.67, so the larger one is kept while the target is the same.
    const float rate = duration > 0 ? std::abs(target - weight) / duration : 0;
    // Asking again every frame must not make a fade ever slower.
    fadeRate_ = target == targetWeight_ && duration > 0 ? std::max(fadeRate_, rate) : rate;
    targetWeight_ = target;
}

void ClipState::advance(float elapsed) {
    time += elapsed * speed;
    if (wrap != Wrap::loop) {
        const bool atEnd = speed < 0 ? time <= timeTolerance : time >= length() - timeTolerance;
        // Landing exactly on the end matters to `passes`, which compares with the length or 0 to
        // count an event placed there.
        if (atEnd) time = speed < 0 ? 0 : length();
        ended_ = atEnd && wrap == Wrap::once;
    }
    if (fadeRate_ == 0) return;
    weight = moveTowards(weight, targetWeight_, fadeRate_ * elapsed);
    if (std::abs(weight - targetWeight_) > timeTolerance) return;
    weight = targetWeight_;
    fadeRate_ = 0;
    // A clip faded to nothing is stopped like one that ran out, even if it loops or holds.
    if (weight == 0) ended_ = true;
}

ClipState& ClipMixer::add(std::string name, ClipPtr clip) {
    // A deque does not move its elements when it grows at the end, so pointers in `playing_` and
    // those held by callers stay good.
    return states_.emplace_back(std::move(name), std::move(clip));
}

void ClipMixer::clear() {
    playing_.clear();
    states_.clear();
}

void ClipMixer::fadeTo(ClipState& state, float duration) {
    for (ClipState& other : states_) {
        if (&other != &state && other.layer == state.layer) fadeOut(other, duration);
    }
    // A clip already in play keeps its time and weight and fades on from there. A fresh one that
    // runs backwards starts from its end, as at 0 it would be over at once.
    if (!state.playing_) {
        state.playing_ = true;
        state.weight = 0;
        if (state.speed < 0 && state.time == 0) state.time = state.length();
        playing_.push_back(&state);
    }
    if (duration <= 0) state.weight = 1;
    state.fadeTo(1, duration);
}

void ClipMixer::fadeOut(ClipState& state, float duration) {
    if (!state.playing_) return;
    // From weight 0 the fade rate would be 0, and `advance` would never bring the clip to an end.
    if (duration <= 0 || state.weight <= 0) return stop(state);
    state.fadeTo(0, duration);
}

void ClipMixer::stop(ClipState& state) {
    std::erase(playing_, &state);
    state.playing_ = state.ended_ = false;
    state.time = state.weight = state.targetWeight_ = state.fadeRate_ = 0;
}

void ClipMixer::stopAll() {
    while (!playing_.empty()) stop(*playing_.back());
}

void ClipMixer::addEvent(ClipPtr clip, ClipEvent event) {
    addedEvents_.push_back({std::move(clip), std::move(event)});
}

void ClipMixer::advance(Object& root, float elapsed) {
    if (playing_.empty()) return;
    std::vector<std::string> messages;
    for (ClipState* state : playing_) {
        const float before = state->time;
        state->advance(elapsed);
        collectEvents(*state, before, messages);
    }
    // Times are aligned before posing, so the loops of a synced layer show the same share of their
    // length in this very frame.
    for (int layer : syncedLayers_) keepInStep(layer);
    pose(root);
    // Stopping comes after `pose`, so the last frame is still shown. The walk goes backwards
    // because `stop` erases from `playing_`.
    for (std::size_t i = playing_.size(); i-- > 0;) {
        if (playing_[i]->ended_) stop(*playing_[i]);
    }
    // A receiver may start or stop clips, which would upset a loop over `playing_`, so the
    // messages were gathered first.
    for (const std::string& message : messages) root.send(message);
}

void ClipMixer::collectEvents(const ClipState& state, float before,
                              std::vector<std::string>& messages) const {
    const auto collect = [&](const ClipEvent& event) {
        if (passes(state, before, event.time)) messages.push_back(event.message);
    };
    std::ranges::for_each(state.clip_->events, collect);
    for (const AddedEvent& added : addedEvents_) {
        if (added.clip == state.clip_) collect(added.event);
    }
}

void ClipMixer::keepInStep(int layer) {
    const auto follows = [layer](const ClipState* state) {
        return state->layer == layer && state->wrap == Wrap::loop;
    };
    const ClipState* leader = nullptr;
    for (const ClipState* state : playing_) {
        if (follows(state) && (!leader || state->weight > leader->weight)) leader = state;
    }
    if (!leader) return;
    for (ClipState* state : playing_) {
        // Whole laps are copied too: a leader at 2.25 puts a follower 2 seconds long at 4.5.
        if (follows(state) && state != leader) state->setNormalizedTime(leader->normalizedTime());
    }
}

void ClipMixer::pose(Object& root) {
    for (ClipState* state : playing_) {
        if (state->bound_) continue;
        state->tracks_ = blender_.bind(root, *state->clip_, state->mixedBones_);
        state->bound_ = true;
    }
    // Highest layer first, as each lower one gets only the share that those above leave over.
    std::ranges::sort(playing_, std::greater{}, &ClipState::layer);
    for (std::size_t i = 0; i < playing_.size(); ++i) {
        const ClipState& state = *playing_[i];
        if (state.blend == ClipBlend::mix)
            blender_.mix(state.tracks_, timeInClip(state), state.weight);
        if (i + 1 == playing_.size() || playing_[i + 1]->layer != state.layer)
            blender_.closeLayer();
    }
    // Additive clips wait until all layers are mixed, since they add to the finished result
    // whatever their own layer.
    for (const ClipState* state : playing_) {
        if (state->blend != ClipBlend::additive) continue;
        blender_.add(state->tracks_, timeInClip(*state), state->weight);
    }
    blender_.apply();
}

}  // namespace engine

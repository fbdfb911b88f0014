/*
 * Plays clips by name and keeps a queue of those that wait for their layer. Names are looked up in
 * the mixer's states, and the mixer does the fading and posing. Starting or stopping a clip
 * directly first clears its layer's queue, while `animate` moves the mixer on and then starts the
 * queued clips that have come due.
 */
#include "engine/anim/clip_player.h"

#include <algorithm>

#include "engine/platform/error.h"
#include "engine/scene/object.h"

namespace engine {

ClipState& ClipPlayer::addClip(ClipPtr clip, std::string name) {
    if (name.empty() && clip) name = clip->name;
    // The state that has the name keeps its own clip; the one passed in is dropped.
    if (has(name)) return state(name);
    // Has to come before `name` is moved from.
    if (defaultClip.empty()) defaultClip = name;
    return mixer_.add(std::move(name), std::move(clip));
}

const ClipState* ClipPlayer::find(std::string_view name) const {
    const auto found = std::ranges::find(mixer_.states(), name, &ClipState::name);
    return found == mixer_.states().end() ? nullptr : &*found;
}

ClipState& ClipPlayer::state(std::string_view name) {
    for (ClipState& candidate : mixer_.states()) {
        if (candidate.name == name) return candidate;
    }
    throw Error("{} has no clip \"{}\"", object().path(), name);
}

ClipState& ClipPlayer::crossFade(std::string_view name, float duration) {
    // Looked up first, so an unknown name throws before the queue is touched.
    ClipState& next = state(name);
    forgetQueue(next.layer);
    mixer_.fadeTo(next, duration);
    return next;
}

void ClipPlayer::playQueued(std::string_view name, float fade) {
    queue_.push_back({&state(name), fade});
    // On an idle layer the clip starts now, without waiting for the next frame.
    startDueClips();
}

void ClipPlayer::stop() {
    queue_.clear();
    mixer_.stopAll();
}

void ClipPlayer::stop(std::string_view name) {
    if (!isPlaying(name)) return;
    ClipState& stopped = state(name);
    forgetQueue(stopped.layer);
    mixer_.stop(stopped);
}

void ClipPlayer::stopLayer(int layer) {
    forgetQueue(layer);
    // Walks all states, not the playing ones, because `stop` erases from that list.
    for (ClipState& candidate : mixer_.states()) {
        if (candidate.layer == layer) mixer_.stop(candidate);
    }
}

bool ClipPlayer::isPlaying(std::string_view name) const {
    const ClipState* found = find(name);
    return found && found->playing();
}

void ClipPlayer::onEnable() {
    // The base call enters this player for the animation phase; without it nothing would move.
    Animated::onEnable();
    if (playAutomatically && !isPlaying() && !defaultClip.empty()) play();
}

void ClipPlayer::animate(float elapsed) {
    mixer_.advance(object(), elapsed);
    startDueClips();
}

float ClipPlayer::secondsLeft(int layer) const {
    float longest = 0;
    for (const ClipState* playing : mixer_.playing()) {
        // Loops never end and a speed of 0 never arrives, so neither holds up the queue. The
        // latter would also divide by zero.
        if (playing->layer != layer || playing->wrap == Wrap::loop || playing->speed == 0) continue;
        const float end = playing->speed > 0 ? playing->length() : 0;
        // At 1.4 of 2 seconds, speed 1 leaves 0.6 and speed 2 leaves 0.3. Backwards from 0.6, (0 -
        // 0.6) / -1 is again 0.6.
        longest = std::max(longest, (end - playing->time) / playing->speed);
    }
    return longest;
}

void ClipPlayer::startDueClips() {
    std::vector<int> waitingLayers;
    std::erase_if(queue_, [&](const Queued& queued) {
        const int layer = queued.state->layer;
        // A clip that follows itself cannot overlap its own end.
        const float fade = queued.state->playing() ? 0 : queued.fade;
        // Once one entry waits, later ones of its layer wait as well, which keeps their order. An
        // entry with a fade of 0.3 starts when 0.3 seconds or less are left.
        if (std::ranges::count(waitingLayers, layer) > 0 || secondsLeft(layer) > fade) {
            waitingLayers.push_back(layer);
            return false;
        }
        // Goes straight to the mixer, as `crossFade` would erase from `queue_` in the middle of
        // this walk.
        mixer_.fadeTo(*queued.state, fade);
        return true;
    });
}

void ClipPlayer::forgetQueue(int layer) {
    std::erase_if(queue_, [layer](const Queued& queued) { return queued.state->layer == layer; });
}

}  // namespace engine

/*
 * Plays tweens, alone or nested in groups, by handing elapsed time down the tree and unused time
 * back up. An empty result means that a tween is still running or was stopped; a number means that
 * it is finished and is the time it did not need. A sequence gives that rest to its next step, so
 * no time is lost between steps. The callbacks may make wanted false, which is checked after each
 * pass and each part.
 */
#include "engine/anim/tween.h"

#include <algorithm>

#include "engine/platform/error.h"

namespace engine {
namespace {

/// Frame lengths that add up to a duration may fall short of it by rounding.
constexpr float timeTolerance = 1e-5f;

}  // namespace

Tween::Tween(float duration, Apply apply) : duration_(duration), apply_(std::move(apply)) {}

Tween::Tween(Kind kind, std::vector<Tween> parts) : kind_(kind), parts_(std::move(parts)) {}

Tween Tween::deferred(float duration, std::function<Apply()> begin) {
    Tween tween(duration, {});
    tween.begin_ = std::move(begin);
    return tween;
}

Tween Tween::ease(Ease curve) const {
    Tween tween = *this;
    tween.ease_ = curve;
    return tween;
}

Tween Tween::delay(float duration) const {
    Tween tween = *this;
    tween.delay_ = duration;
    return tween;
}

Tween Tween::loops(int count, Looping looping) const {
    // Yoyo works by flipping the progress of a single tween, and a group has no progress of its
    // own.
    if (looping == Looping::yoyo && kind_ != Kind::single) {
        throw Error("A group of tweens cannot play backwards");
    }
    Tween tween = *this;
    tween.passes_ = count;
    tween.looping_ = looping;
    return tween;
}

Tween Tween::onComplete(std::function<void()> action) const {
    Tween tween = *this;
    tween.onComplete_ = std::move(action);
    return tween;
}

std::optional<float> Tween::advance(float elapsed, const std::function<bool()>& wanted) {
    // Hands back all the time, so that a group passes straight over parts that are done.
    if (finished_) return elapsed;
    const float wait = std::min(elapsed, delay_ - waited_);
    waited_ += wait;
    elapsed -= wait;
    if (waited_ < delay_ - timeTolerance) return {};

    while (true) {
        const auto left =
            kind_ == Kind::single ? advanceSingle(elapsed) : advanceGroup(elapsed, wanted);
        if (!left || !wanted()) return {};
        if (passes_ != forever && ++pass_ >= passes_) {
            finished_ = true;
            if (onComplete_) onComplete_();
            return left;
        }
        // Only the parity matters to yoyo, so an endless tween flips between 0 and 1 and its count
        // cannot overflow.
        if (passes_ == forever) pass_ ^= 1;
        rewindPass();
        if (*left >= elapsed) return {};  // A pass that takes no time would loop without end.
        elapsed = *left;
    }
}

std::optional<float> Tween::advanceSingle(float elapsed) {
    // Rewinding keeps apply_, so begin_ runs once and each pass repeats from the same start.
    if (!apply_ && begin_) apply_ = begin_();
    time_ += elapsed;
    // A duration of 0 is over at once, which also keeps it out of the division below.
    const bool over = time_ >= duration_ - timeTolerance;
    const float progress = over ? 1 : time_ / duration_;
    const bool backwards = looping_ == Looping::yoyo && pass_ % 2 == 1;
    if (apply_) apply_(eased(ease_, backwards ? 1 - progress : progress));
    if (!over) return {};
    return std::max(0.0f, time_ - duration_);
}

std::optional<float> Tween::advanceGroup(float elapsed, const std::function<bool()>& wanted) {
    std::optional<float> least = elapsed;
    for (Tween& part : parts_) {
        const auto left = part.advance(kind_ == Kind::sequence ? *least : elapsed, wanted);
        least = std::min(least, left);  // Unfinished is less than any time.
        if (!wanted() || (!least && kind_ == Kind::sequence)) return {};
    }
    return least;
}

// Leaves this tween's own waited_ alone: its delay comes once, before the first pass, while the
// parts wait out theirs in every pass.
void Tween::rewindPass() {
    time_ = 0;
    for (Tween& part : parts_) {
        part.waited_ = 0;
        part.pass_ = 0;
        part.finished_ = false;
        part.rewindPass();
    }
}

Tween sequence(std::vector<Tween> steps) {
    return {Tween::Kind::sequence, std::move(steps)};
}
Tween together(std::vector<Tween> parts) {
    return {Tween::Kind::together, std::move(parts)};
}
Tween tweenPause(float duration) {
    return {duration, {}};
}
// Takes no time, so in a sequence the next step still gets the whole rest of the frame.
Tween tweenCall(std::function<void()> action) {
    return tweenPause(0).onComplete(std::move(action));
}

}  // namespace engine

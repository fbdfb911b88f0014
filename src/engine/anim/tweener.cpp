/*
 * Moves a value between two fixed ends and can turn round midway. The progress runs linearly from
 * 0 to 1 and is eased only when shown, so a change of direction causes no jump.
 */
#include "engine/anim/tweener.h"

#include "engine/anim/tween.h"
#include "engine/scene/game_time.h"
#include "engine/scene/object.h"

namespace engine {
namespace {

Tweener& addTweener(Object& object, void (Object::*set)(Vec3), Vec3 from, Vec3 to, float duration) {
    auto& tweener = object.add<Tweener>();
    tweener.duration = duration;
    // Holds the object by reference, so the tweener must not outlive the object it is added to.
    tweener.apply = [=, &object](float progress) {
        (object.*set)(extrapolate(from, to, progress));
    };
    tweener.resetToBeginning();
    return tweener;
}

}  // namespace

void Tweener::resetToBeginning() {
    progress_ = 0;
    end_.reset();
    if (apply) apply(0);
}

void Tweener::onFrame() {
    if (!end_) return;
    const float end = *end_;
    // With a duration of 0.3, a frame of 0.03 seconds moves it by 0.1.
    progress_ = duration > 0 ? moveTowards(progress_, end, gameTime().realDelta() / duration) : end;
    // Cleared before apply runs, so that a callback can start the way back at once.
    if (progress_ == end) end_.reset();
    if (apply) apply(eased(ease, progress_));
}

Tweener& addPositionTweener(Object& object, Vec3 from, Vec3 to, float duration) {
    return addTweener(object, &Object::setLocalPosition, from, to, duration);
}

Tweener& addScaleTweener(Object& object, Vec3 from, Vec3 to, float duration) {
    return addTweener(object, &Object::setLocalScale, from, to, duration);
}

Tweener& addRotationTweener(Object& object, Vec3 from, Vec3 to, float duration) {
    return addTweener(object, &Object::setLocalEuler, from, to, duration);
}

}  // namespace engine

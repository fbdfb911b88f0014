#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "engine/anim/ease.h"
#include "engine/math/color.h"
#include "engine/math/vector.h"

namespace engine {

class Object;

enum class Looping { restart, yoyo };

/// A change over time, as a plain value that does nothing until it is given to `startTween`:
///
///     startTween(object(), sequence({tweenPosition(bar, shown, 0.6f).ease(Ease::outBounce),
///                                    tweenPause(2),
///                                    tweenScale(bar, {}, 0.2f).onComplete([this] { hide(); })}));
class Tween {
public:
    /// Takes the eased progress, which is 0 at the start and 1 at the end.
    using Apply = std::function<void(float)>;
    static constexpr int forever = -1;

    Tween(float duration, Apply apply);
    /// `begin` runs when the tween's turn comes, so that it can read where things stand by then.
    static Tween deferred(float duration, std::function<Apply()> begin);

    /// Each returns a changed copy. The ease is `outQuad` unless set.
    [[nodiscard]] Tween ease(Ease curve) const;
    [[nodiscard]] Tween delay(float duration) const;
    /// `count` passes in all, or `forever`. A group can restart, but not yoyo.
    [[nodiscard]] Tween loops(int count, Looping looping = Looping::restart) const;
    /// Not called for a tween that is killed.
    [[nodiscard]] Tween onComplete(std::function<void()> action) const;

    /// Moves on by `elapsed` seconds. Once finished, returns the seconds that it did not need.
    /// It stops short as soon as a callback makes `wanted` false.
    std::optional<float> advance(float elapsed, const std::function<bool()>& wanted);

private:
    friend Tween sequence(std::vector<Tween> steps);
    friend Tween together(std::vector<Tween> parts);
    enum class Kind { single, sequence, together };

    Tween(Kind kind, std::vector<Tween> parts);
    std::optional<float> advanceSingle(float elapsed);
    std::optional<float> advanceGroup(float elapsed, const std::function<bool()>& wanted);
    void rewindPass();

    Kind kind_ = Kind::single;
    float duration_ = 0;
    float delay_ = 0;
    Ease ease_ = Ease::outQuad;
    int passes_ = 1;
    Looping looping_ = Looping::restart;
    std::function<Apply()> begin_;
    Apply apply_;
    std::function<void()> onComplete_;
    std::vector<Tween> parts_;

    float waited_ = 0;
    float time_ = 0;  ///< Seconds into this pass.
    int pass_ = 0;
    bool finished_ = false;
};

/// Each step starts when the one before it ends.
Tween sequence(std::vector<Tween> steps);
/// All start at once; it ends with the longest.
Tween together(std::vector<Tween> parts);
Tween tweenPause(float duration);
Tween tweenCall(std::function<void()> action);

enum class TweenClock { real, game };

/// Runs `tween` from the next tween phase until it ends, is killed, or `owner` is destroyed.
/// Deactivating the owner does not stop it. On the real clock it also plays while paused.
void startTween(Object& owner, Tween tween, TweenClock clock = TweenClock::real);
/// Stops the owner's tweens where they are. Safe inside their own callbacks.
void killTweens(const Object& owner);
bool isTweening(const Object& owner);

/// Blends that, unlike `lerp`, let an ease overshoot.
template <class T>
T extrapolate(const T& from, const T& to, float factor) {
    return from * (1 - factor) + to * factor;
}
inline Color extrapolate(Color from, Color to, float factor) {
    return lerp(from, to, factor);
}

/// Calls `set` with values from `from` to `to`: numbers, vectors or colours.
template <class T, class Set>
Tween tweenBetween(T from, T to, float duration, Set set) {
    return {duration, [=](float progress) { set(extrapolate(from, to, progress)); }};
}

/// The same, from whatever `get` returns when the tween begins.
template <class T, class Get, class Set>
Tween tweenTo(Get get, Set set, T to, float duration) {
    return Tween::deferred(duration, [=]() -> Tween::Apply {
        return [=, from = T(get())](float progress) { set(extrapolate(from, to, progress)); };
    });
}

/// These change the target's local pose, from where it is, and do nothing once it is destroyed.
Tween tweenPosition(Object& target, Vec3 to, float duration);
Tween tweenScale(Object& target, Vec3 to, float duration);
/// Turns by `degrees` about its own axes, which may be more than a full turn.
Tween tweenTurn(Object& target, Vec3 degrees, float duration);

/// How a punch springs back.
struct Spring {
    int vibrato = 10;      ///< Swings a second.
    float elasticity = 1;  ///< How far it swings past its start, 0..1.
};

/// A punch's offset as a share of its strength: out to 1, then ever smaller swings, ending on 0.
float punchCurve(float progress, float duration, Spring spring);

Tween punchScale(Object& target, Vec3 strength, float duration, Spring spring = {});
/// A random tremble of up to `strength` on each axis, which dies away and ends where it began.
Tween shakePosition(Object& target, Vec3 strength, float duration);

}  // namespace engine

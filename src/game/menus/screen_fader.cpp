/*
 * Steps a canvas group's alpha in a routine, and puts it back to its starting value on both show
 * and hide.
 */
#include "game/menus/screen_fader.h"

#include "engine/math/scalar.h"
#include "engine/scene/object.h"
#include "engine/ui/canvas.h"

namespace game {

using namespace engine;

void ScreenFader::onCreate() {
    cg = object().require<CanvasGroup>();
}

void ScreenFader::onEnable() {
    rewind();
    start(play());
}

Routine ScreenFader::play() {
    constexpr float step = 0.03f;
    const float end = isForward ? 1 : 0;
    co_await seconds(0.1f);
    while (cg->alpha != end) {
        // The clamp makes the end value exact, so the loop stops: going forward, step 33 gives
        // about 0.99 and step 34 gives 1.
        cg->alpha = clamp01(cg->alpha + (isForward ? step : -step));
        co_await seconds(speed);
    }
    if (autoHide) object().setActive(false);
}

void ScreenFader::rewind() {
    if (cg) cg->alpha = isForward ? 0 : 1;
}

}  // namespace game

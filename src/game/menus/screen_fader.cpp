#include "game/menus/screen_fader.h"

#include "engine/math/scalar.h"
#include "engine/scene/object.h"
#include "engine/ui/canvas.h"

namespace game {

using namespace engine;

void ScreenFader::onCreate() {
    cg_ = object().require<CanvasGroup>();
}

void ScreenFader::onEnable() {
    rewind();
    start(play());
}

Routine ScreenFader::play() {
    constexpr float step = 0.03f;
    const float end = isForward ? 1 : 0;
    co_await seconds(0.1f);
    while (cg_->alpha != end) {
        cg_->alpha = clamp01(cg_->alpha + (isForward ? step : -step));
        co_await seconds(speed);
    }
    if (autoHide) object().setActive(false);
}

void ScreenFader::rewind() {
    if (cg_) cg_->alpha = isForward ? 0 : 1;
}

}  // namespace game

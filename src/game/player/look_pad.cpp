#include "game/player/look_pad.h"

#include <utility>

#include "engine/input/input.h"
#include "engine/input/virtual_input.h"
#include "engine/render/camera.h"
#include "engine/scene/engine.h"
#include "engine/scene/game_time.h"
#include "engine/ui/canvas.h"
#include "game/core/constants.h"
#include "game/core/game_controller.h"
#include "game/core/look_sensitivity.h"
#include "game/level/game_scene_controller.h"
#include "game/player/kit_look.h"
#include "game/player/virtual_controls.h"

namespace game {

using namespace engine;

namespace {

/// Degrees of view below which the look slows down with the zoom.
constexpr float scopedFieldOfView = 40;

/// Turns each frame's mouse counts and drags into the look axes, before any rule reads them.
class LookFeed {
public:
    Vec2 dragged;        ///< Degrees since the last frame.
    Ref<Camera> camera;  ///< May be null.

    LookFeed() {
        Engine::current().on(Phase::pointers, [this] { feed(); });
    }

private:
    void feed() {
        Vec2 degrees = std::exchange(dragged, {}) + input().look() * MouseLook::degreesPerCount;
        degrees *= limitedSensitivity(Constants::getSensitivity());
        if (camera) degrees *= clamp01(camera->fieldOfView / scopedFieldOfView);

        constexpr LookRate usual;
        const float degreesPerAxis = usual.normalSens * usual.smooth * usual.speed * deltaTime();
        const Vec2 axes = degreesPerAxis > 0 ? degrees / degreesPerAxis : Vec2{};
        virtualInput().setAxis(control::lookX, axes.x);
        virtualInput().setAxis(control::lookY, axes.y);
    }
};

}  // namespace

void LookPad::onDrag(const PointerEvent& event) {
    shared<LookFeed>().dragged += event.delta / Canvas::scale() * degreesPerUnit;
}

void MouseLook::onFrame() {
    Ref<Camera>& camera = shared<LookFeed>().camera;
    if (!camera || !camera->running()) camera = Camera::main();

    const Ref<GameSceneController> level = hub().gameSceneController;
    const bool lost = level && level->isGameOver;
    if (!lost && gameTime().scale() > 0) input().keepPointerCaptured();
}

}  // namespace game

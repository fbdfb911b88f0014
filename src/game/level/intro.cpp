/*
 * Times the intro and covers its end: one timer presses the skip button after `introLength`,
 * another runs from the camera cut to the "FadeIN" message, and the fader moves a curtain's alpha
 * towards a target that is worked out anew in each frame.
 */
#include "game/level/intro.h"

#include "engine/render/camera.h"
#include "engine/scene/game_time.h"
#include "engine/scene/scene.h"
#include "engine/ui/canvas.h"
#include "game/core/game_controller.h"
#include "game/hud/ui_controller.h"
#include "game/level/game_scene_controller.h"

namespace game {

using namespace engine;

void IntroCompleteScript::onStart() {
    callAfter("startScene", introLength, &IntroCompleteScript::startScene);
}

void IntroCompleteScript::startScene() {
    // A skipped intro lingers for a moment, in which its time may run out.
    if (!hub().gameSceneController->introInProgress) return;
    scene().find<UIController>()->ButtonClicks("SkipIntro");
}

void CameraSwitch::onStart() {
    cam2->setEnabled(false);
}

void CameraSwitch::switch2Cam2() {
    cam2->setEnabled(true);
    cam1->setEnabled(false);
    callAfter("startMission", secondShotLength, &CameraSwitch::startMission);
}

IntroFader::IntroFader() {
    handle("FadeIN", &IntroFader::FadeIN);
    handle("DoFade", &IntroFader::DoFade);
}

void IntroFader::DoFade() {
    stage->setActive(false);
    curtain->alpha = 1;
}

void IntroFader::onFrame() {
    // An inactive stage overrides `wanted_`, which stays 1 after "FadeIN"; this is what opens the
    // curtain after `DoFade`. A frame of 0.1 seconds moves alpha by 0.2.
    const float wanted = stage->activeSelf() ? wanted_ : 0;
    curtain->alpha = moveTowards(curtain->alpha, wanted, gameTime().realDelta() / fadeLength);
}

}  // namespace game

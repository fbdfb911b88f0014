/*
 * Passes the on-screen controls on to the soldier and his camera, and shows his weapon's numbers.
 * setup looks for both in the scene until the soldier turns up. Before that, shooting, reloading,
 * zooming and moving do nothing, while the weapon-change and grenade buttons restart the search.
 */
#include "game/player/soldier/controls_input.h"

#include "engine/scene/scene.h"
#include "engine/ui/label.h"
#include "engine/ui/slider.h"
#include "game/core/game_controller.h"
#include "game/enemies/alarm.h"
#include "game/player/soldier/payer_camera.h"
#include "game/player/soldier/player_controller_main.h"

namespace game {

using namespace engine;

Routine ControlsInput::setup() {
    while (!PlayerController) {
        PlayerController = scene().find<PlayerControllerMain>();
        PlayerCamera = scene().find<PayerCamera>();
        co_await seconds(updateDelay);
        if (!CallBack) continue;
        CallBack->setText(PlayerController ? "Controller Status : Done"
                                           : "Controller Status : Not Done");
    }
}

bool ControlsInput::knowsSoldier() {
    if (PlayerController) return true;
    // Ends a search already under way, so that only one runs at a time. The press that led here is
    // dropped.
    stopRoutines();
    start(setup());
    return false;
}

void ControlsInput::_Shoot(bool value) {
    if (!PlayerController) return;
    canShoot = value;
    PlayerController->_shoot(value);
    // exchange leaves firstFired set, so the enemies are alerted once, by the first call that
    // finds a soldier.
    if (!std::exchange(firstFired, true)) alertEnemies();
}

void ControlsInput::_ChangeWeapon() {
    if (!knowsSoldier()) return;
    PlayerController->_changeWeapon(true);
    // isZoom is true here, so Zoom toggles it off and the new weapon starts unzoomed.
    if (isZoom) Zoom();
}

void ControlsInput::_ChangeWeaponGernade() {
    if (knowsSoldier()) PlayerController->changeTempWeapon("gernade");
}

void ControlsInput::_ChangeWeaponWithIndex(int index) {
    if (PlayerController) PlayerController->ChangeWeaponWithIndex(index);
}

void ControlsInput::_ChangeView() {
    if (PlayerCamera) PlayerCamera->_changeView();
}

void ControlsInput::_ReloadWeapon() {
    if (PlayerController) PlayerController->_reload(true);
}

void ControlsInput::Zoom() {
    if (!PlayerController) return;
    // The soldier's flag and this one are set together, and before the slider goes back to 0, so
    // that setSliderZoom ignores that change.
    isZoom = PlayerController->isZoomed = !isZoom;
    if (isZoom) {
        PlayerCamera->ZoomInOut(PlayerController->_getZoomVal());
    } else {
        PlayerCamera->SetZoomToOriginal();
        zoomSlider->setValue(0);
    }
    showScope();
}

void ControlsInput::showScope() {
    zoomImage->setActive(PlayerController->isScoped());
    crossHairNormal->setActive(!PlayerController->isScoped());
}

void ControlsInput::setSliderZoom(float val) {
    // Works from the weapon's own zoom, not the current one, so repeated moves do not add up: from
    // 40, a slider at 0.5 gives 30.
    if (isZoom) PlayerCamera->ZoomInOut(PlayerController->_getZoomVal() - 20 * val);
}

void ControlsInput::OnMove(Vec2 m) {
    if (PlayerController) PlayerController->_Mover(2 * m.x, 3 * m.y);
}

void ControlsInput::TouchDown() {
    hub().canTouch = true;
}

void ControlsInput::TouchUp() {
    hub().canTouch = false;
}

void ControlsInput::getGunStats() {
    // Until a change is carried out, the soldier's index may name a slot that he will pass over.
    if (!PlayerController || PlayerController->canChange) return;
    const PlayerControllerMain& soldier = *PlayerController;
    const auto show = [](LabelRef label, int number) {
        if (label) label->setNumber(number);
    };
    if (GunName) GunName->setText(soldier._getGunName());
    show(TotalBullets, soldier._getTotalBullets());
    show(Magzine, soldier._getMagzine());
    // In the sniper slot the magazine count is shown in place of the clip size.
    show(ClipSize, soldier.wIndex == sniperSlot ? soldier._getMagzine() : soldier._getClipSize());
    show(Clip, soldier._getClip());
    show(BulletPerShot, soldier._getBulletPerShot());
    if (CurrentStats) {
        // A clip of 7 and a total of 90 read 7/90.
        CurrentStats->setText(fmt::format("{}/{}", soldier._getClip(), soldier._getTotalBullets()));
    }

    for (int slot = 0; slot < std::ssize(slotButtons); ++slot) {
        if (slotButtons[slot]) slotButtons[slot]->setActive(soldier.isSelectable(slot));
    }
    showScope();  // A numbered change keeps the zoom, but the scope belongs to the sniper.
}

}  // namespace game

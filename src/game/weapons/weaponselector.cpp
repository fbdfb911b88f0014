/*
 * Switches, hides and zooms the weapons of a rig. currentWeapon is the one wanted and drawn_ the
 * one actually out, which is empty while none shows. switchTo starts a routine that retracts the
 * old weapon, waits and draws the new one; hiding and showing run as routines too, and starting
 * one ends the one before. onFrame carries out a draw that was left due, raises the first alert,
 * refreshes the counts and reads the cycling controls.
 */
#include "game/weapons/weaponselector.h"

#include "engine/audio/audio_source.h"
#include "engine/input/virtual_input.h"
#include "engine/platform/error.h"
#include "engine/scene/game_time.h"
#include "engine/ui/label.h"
#include "engine/ui/slider.h"
#include "game/enemies/alarm.h"
#include "game/player/virtual_controls.h"
#include "game/weapons/held_weapon.h"
#include "game/weapons/sniper_zoom_controller.h"

namespace game {

using namespace engine;

namespace {

constexpr int baseWeapon = 0;       // Held from the start, and what a search falls back on.
constexpr float switchTime = 0.5f;  // Seconds for which the old weapon is seen to go.
constexpr float hideTime = 0.15f;
constexpr float scopeDelay = 0.13f;
constexpr float sliderDegrees = 20;

}  // namespace

void weaponselector::onCreate() {
    for (const Ref<Object>& each : Weapons) {
        if (each) each->setActive(false);
    }
    HaveWeapons.assign(Weapons.size(), false);
    // Counts already present are kept and only missing ones added, whereas the two flag lists
    // start all false.
    WeaponsAmmo.resize(Weapons.size());
    registered_.assign(Weapons.size(), false);
    holdWeapon(baseWeapon);
}

// Switching rigs ends every routine and clip below the rig, a draw that is under way included.
void weaponselector::onEnable() {
    redrawDue_ = armed_;
}

void weaponselector::onFrame() {
    if (deltaTime() == 0) return;
    if (redrawDue_) {
        // Makes a standing hideweapons look new to the comparison at the end, so the weapon just
        // drawn is hidden again.
        oldhideweapons = false;
        draw(currentWeapon);
    }
    if (!firstFired &&
        (control::pulled(control::fire) || virtualInput().held(control::throwGrenade))) {
        firstFired = true;
        alertEnemies();
    }
    showCounts();
    cycle();
    if (armed_ && hideweapons != std::exchange(oldhideweapons, hideweapons)) {
        // Otherwise a draw still waiting would bring the weapon back after it was hidden.
        stopRoutines();
        start(hideweapons ? hidecurrentWeapon() : unhidecurrentWeapon());
    }
}

void weaponselector::checkGunId(int id) const {
    if (id < 0 || id >= std::ssize(Weapons)) {
        throw Error("there is no gun {}: the rig carries guns 0 to {}", id,
                    std::ssize(Weapons) - 1);
    }
}

Object& weaponselector::weapon(int id) {
    checkGunId(id);
    // An empty slot is filled on first use, which lets a rig start without building each weapon.
    if (!Weapons[id]) Weapons[id] = buildWeapon(id);
    return *Weapons[id];
}

void weaponselector::showCounts() {
    if (grenadetext) grenadetext->setNumber(grenade);
    if (!ammotext || !drawn_) return;

    const int reserve = WeaponsAmmo[*drawn_];
    if (currentammo == oldAmmo && reserve == oldTotalAmmo) return;
    oldAmmo = currentammo;
    oldTotalAmmo = reserve;
    ammotext->setText(reserve == noAmmunition ? "" : fmt::format("{} / {}", currentammo, reserve));
}

void weaponselector::cycle() {
    const float direction = virtualInput().axis(control::cycleWeapons);
    const bool next = direction > 0 || virtualInput().wentDown(control::cycleWeapons);
    if (!next && direction == 0) return;
    if (now() <= nextselect || !canswitch || hideweapons) return;

    nextselect = now() + selectInterval;
    const int id = neighbourHeld(next ? 1 : -1);
    if (id == currentWeapon) return;
    playSwithSound();
    switchTo(id);
}

// Upwards the search goes round the end; downwards only from the base weapon.
int weaponselector::neighbourHeld(int direction) const {
    const int count = static_cast<int>(Weapons.size());
    for (int step = 1; step < count; ++step) {
        // Adding count keeps the remainder from going negative. With four guns of which 0 and 2
        // are held, going up from 2 tries 3, then 0; going down from 0 tries 3, then 2.
        const int id = (currentWeapon + direction * step + count) % count;
        if (HaveWeapons[id] || (id == baseWeapon && direction < 0)) return id;
    }
    return baseWeapon;
}

void weaponselector::switchTo(int id) {
    previousWeapon = std::exchange(currentWeapon, id);
    armed_ = true;
    // When this component is not running, the draw is left to a later onFrame.
    redrawDue_ = !running();
    oldhideweapons = false;
    // Two quick switches thus draw only the second weapon, since the first routine's wait is cut
    // off.
    stopRoutines();
    start(selectWeapon(id));
}

Routine weaponselector::selectWeapon(int index) {
    retractDrawn();
    co_await seconds(switchTime);
    draw(index);
}

Routine weaponselector::hidecurrentWeapon() {
    retractDrawn();
    co_await seconds(hideTime);
    putAway();
}

Routine weaponselector::unhidecurrentWeapon() {
    co_await seconds(hideTime);
    draw(currentWeapon);
}

void weaponselector::retractDrawn() {
    // Done while the weapon is still out, so that it hears of the change and its scope is undone.
    if (isZoomed) ZoomPressed();
    if (drawn_) weapon(*drawn_).broadcast("doRetract");
}

void weaponselector::putAway() {
    if (drawn_) weapon(*drawn_).setActive(false);
    drawn_.reset();
    isZoomed = false;
    hideScope();
    // isZoomed is cleared above, so if this change reaches OnValueChanged, that returns before it
    // reads the empty drawn_.
    if (zoomSlider) zoomSlider->setValue(0);
}

void weaponselector::draw(int index) {
    putAway();
    redrawDue_ = false;
    drawn_ = index;
    Object& drawn = weapon(index);
    drawn.setActive(true);
    drawn.broadcast("doNormal");
    // It has not heard of what was picked up for it while it was away.
    if (WeaponsAmmo[index] != noAmmunition) drawn.broadcast("pickAmmo", WeaponsAmmo[index]);
}

void weaponselector::showAIM(bool show) {
    if (AIM) AIM->setActive(show);
}

void weaponselector::ZoomPressed() {
    if (!drawn_) return;
    // Or the view would turn slowly, as if aimed, with a weapon that is not.
    if (weapon(*drawn_).require<HeldWeapon>().aimControl() != AimControl::toggle) return;
    isZoomed = !isZoomed;
    weapon(*drawn_).broadcast("ZoomPressed");

    auto* scope = weapon(*drawn_).get<SniperZoomController>();
    if (!scope) return;
    scope->ShowAim(isZoomed);
    showAIM(!isZoomed);
    // Cancels an overlay that is still waiting: zooming out within 0.13 s of zooming in means it
    // never shows.
    hideScope();
    if (isZoomed) callAfter("ShowSniperAim", scopeDelay, &weaponselector::ShowSniperAim);
}

void weaponselector::ShowSniperAim() {
    if (SniperAim) SniperAim->setActive(true);
}

void weaponselector::hideScope() {
    cancelCalls("ShowSniperAim");
    if (SniperAim) SniperAim->setActive(false);
}

void weaponselector::OnValueChanged() {
    if (!isZoomed || !zoomSlider) return;
    // drawn_ is set here: ZoomPressed needs a weapon out to turn isZoomed on, and putAway clears
    // both.
    if (auto* scope = weapon(*drawn_).get<SniperZoomController>()) {
        // The slider's value is scaled to degrees: 0.5 asks for 10.
        scope->SetZoomVal(zoomSlider->value() * sliderDegrees);
    }
}

void weaponselector::playSwithSound() {
    myaudioSource->playOneShot(switchsound);
}

}  // namespace game

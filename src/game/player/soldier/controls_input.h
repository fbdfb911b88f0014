#pragma once

#include "engine/scene/object.h"

namespace engine {
class Label;
class Slider;
}  // namespace engine

namespace game {

class PayerCamera;
class PlayerControllerMain;

/// Connects a control layout to the weapon-slot soldier and his camera, and shows his ammunition.
/// Until it has found him, its handlers do nothing. It must be active only while he is.
class ControlsInput : public engine::Component {
public:
    using LabelRef = engine::Ref<engine::Label>;

    float updateDelay = 2;  ///< Seconds between two searches for the soldier.
    /// A layout brings the texts that it has room for.
    LabelRef CallBack, GunName, TotalBullets, Magzine, ClipSize, Clip, BulletPerShot, CurrentStats;
    engine::Ref<engine::Object> zoomImage;  ///< The sniper's scope.
    engine::Ref<engine::Object> crossHairNormal;
    engine::Ref<engine::Slider> zoomSlider;
    /// By slot, each shown while that slot may be selected. Entries may be null.
    std::vector<engine::Ref<engine::Object>> slotButtons;

    engine::Ref<PlayerControllerMain> PlayerController;
    engine::Ref<PayerCamera> PlayerCamera;
    bool isZoom = false;
    bool canShoot = false;  ///< This and the next four are the states of their buttons.
    bool canLeft = false;
    bool canRight = false;
    bool canBack = false;
    bool canForward = false;

    /// The first call of a level alerts the enemies.
    void _Shoot(bool value);
    void _MoveLeft(bool held) { canLeft = held; }
    void _MoveRight(bool held) { canRight = held; }
    void _MoveBack(bool held) { canBack = held; }
    void _MoveForward(bool held) { canForward = held; }
    /// Also ends the zoom.
    void _ChangeWeapon();
    void _ChangeWeaponGernade();
    /// Counted from 1.
    void _ChangeWeaponWithIndex(int index);
    void _ChangeView();
    void _ReloadWeapon();
    /// Turns the zoom on or off.
    void Zoom();
    /// While zoomed, narrows the view by a further 20 degrees for each unit.
    void setSliderZoom(float val);
    void OnMove(engine::Vec2 m);
    void OnMoveEnd() { OnMove({}); }
    void TouchDown();
    void TouchUp();

    void onEnable() override { start(setup()); }
    void onFrame() override { getGunStats(); }

private:
    engine::Routine setup();
    /// Starts another search if the soldier is not known.
    bool knowsSoldier();
    void getGunStats();
    void showScope();

    bool firstFired = false;
};

}  // namespace game

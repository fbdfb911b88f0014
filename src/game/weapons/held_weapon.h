#pragma once

#include <optional>
#include <string>

#include "engine/audio/audio_clip.h"
#include "engine/scene/signal.h"
#include "game/weapons/fps_common_weapon_specs.h"

namespace engine {
class AudioSource;
class Camera;
class ClipPlayer;
}  // namespace engine

namespace game {

class playercontroller;
class raycastfire;
class weaponselector;

/// Where a weapon is held; the first that applies wins.
enum class WeaponPose { lowered, running, aiming, hip };

/// What brings a weapon to the eye: the zoom button, "Aim" for as long as it is held, or nothing.
enum class AimControl { toggle, hold, none };

/// How one kind of weapon differs from the usual in the hand. A kind sets these in its constructor.
struct Handling {
    float retractSteps = 2;             ///< It is lowered this many times as fast as `speed`,
    std::optional<float> retractSpeed;  ///< or else at so many metres a second.
    float turnRate = 3;                 ///< It tilts at this many times `speed`.
    engine::Vec3 idleTilt;              ///< Degrees, at the hip. Aimed, its sights are level.
    AimControl aim = AimControl::toggle;
    bool zoomSlider = true;      ///< The scope's slider narrows its view.
    bool countsGrenades = true;  ///< Else it makes way for a throw with none left, too.
    float lowestPitch = 0.9f;    ///< Of its fire sound.
    float pitchSpread = 0.1f;
};

/// What every first-person weapon does: it is drawn and put away, moves between its poses, sets
/// the cameras' fields of view, and makes way for the grenade hand and the melee hand. Its object
/// has a `ClipPlayer`, and while any clip plays the weapon begins nothing else.
class HeldWeapon : public FPSCommonWeaponSpecs {
public:
    /// Local positions of the model.
    engine::Vec3 normalposition, aimposition, runposition, retractPos;
    float runXrotation = 20, runYrotation = 0;  ///< Degrees.

    engine::Ref<engine::AudioSource> myAudioSource;  ///< For everything but the shot.
    engine::Ref<engine::AudioSource> fireAudioSource;
    engine::AudioClip readySound, fireSound, emptySound;
    std::string readyAnim = "ready", hideAnim = "hide", fireAnim = "fire";
    std::string idleAnim = "idle";  ///< A loop, for the kinds that `rest`.
    float idleAnimSpeed = 0.4f;

    /// Handed to the firer, with `damage` and `range`.
    float inaccuracy = 0.02f;
    float force = 500;
    int projectilecount = 1;

    engine::Ref<engine::Camera> weaponcamera;
    engine::Ref<engine::Object> player;
    engine::Ref<engine::Object> rayfirer;  ///< Null for a weapon that casts no rays.
    /// Inactive hands. A weapon that has no use for one leaves it null.
    engine::Ref<engine::Object> grenadethrower, meleeweapon;

    bool zoom = false;
    float zoomSliderVal = 0;  ///< Degrees taken off `aimFOV`.

    engine::Signal<> fired;  ///< For the view's kick and the like.

    void doNormal() { onstart(); }
    void doRetract();
    void pickAmmo(int inventoryAmmo) { ammo = inventoryAmmo; }
    void ZoomPressed() { zoom = !zoom; }
    void SetZoomSlider(float val) { zoomSliderVal = val; }
    AimControl aimControl() const { return handling.aim; }
    WeaponPose pose() const { return pose_; }

    void onCreate() override;
    void onFrame() override;
    void onDisable() override;

protected:
    HeldWeapon();

    /// The end of each draw: the ready sound and clip.
    virtual void ready();
    /// It is being put away or has been deactivated, and its routines have ended.
    virtual void interrupt() {}
    /// The start of its frame, ahead of the two hands.
    virtual void prepare() {}
    /// The rest of its frame, once it is posed. Neither runs while it is being put away.
    virtual void operate() = 0;
    /// Whether it could make way for a hand now.
    virtual bool handsFree() const { return canfire && !busy(); }
    /// The clip that puts it away.
    virtual const std::string& hideClip() const { return hideAnim; }
    /// What it registers with the inventory at its first draw.
    virtual int startingReserve() const { return ammo; }

    /// Whether any of its clips is playing, other than `idleAnim`.
    virtual bool busy() const;
    /// Fades into `idleAnim`.
    void rest();
    /// Plays a clip, with any sound on `myAudioSource`. Returns its length at speed 1.
    float perform(const std::string& clip, const engine::AudioClip& sound = {});
    /// On `fireAudioSource`, unless another is given, at a slightly different pitch each time.
    void playFireSound(const engine::AudioClip& sound, engine::AudioSource* source = nullptr);
    /// Sounds `emptySound`, unless `myAudioSource` is still playing.
    void clickEmpty();

    Handling handling;
    engine::Ref<raycastfire> weaponfirer;  ///< Null without a `rayfirer`.
    engine::Ref<playercontroller> playercontrol;
    engine::Ref<weaponselector> inventory;
    engine::Ref<engine::ClipPlayer> myanimation;
    bool canaim = true;
    bool canfire = true;  ///< Posing sets it anew in each frame, ahead of `operate`.
    bool retract = false;

private:
    void onstart();
    void endActions();
    void blendFieldsOfView();
    void offerHands();
    engine::Routine setThrowGrenade() { return makeWayFor(grenadethrower, "throwstuff"); }
    engine::Routine setMelee() { return makeWayFor(meleeweapon, "melee"); }
    engine::Routine makeWayFor(engine::Ref<engine::Object> hand, std::string message);
    WeaponPose choosePose() const;
    void moveToPose();

    WeaponPose pose_ = WeaponPose::hip;
    engine::Vec3 wantedrotation;
    engine::Ref<engine::Camera> mainCamera_;
    engine::Ref<engine::Object> busyHand_;
    bool everDrawn_ = false;
    bool leaving_ = false;
};

}  // namespace game

#pragma once

#include <optional>

#include "game/level/guns.h"
#include "game/player/soldier/body_clips.h"
#include "game/player/soldier/w_slot.h"

namespace engine {
class AudioSource;
class ClipPlayer;
class Rigidbody;
struct RayHit;
}  // namespace engine

namespace game {

class MouseLookingTPS;
class PayerCamera;
class RaycastBulletHandler;

/// The weapon-slot soldier: a full body that runs, and carries seven weapons. Its input operations
/// only leave requests, which each frame then acts on. Its slots, its shooting and its animation
/// each have a source file.
class PlayerControllerMain : public engine::Component {
public:
    using MotionDirection = game::MotionDirection;
    using MoveState = game::MoveState;
    using ObjectRef = engine::Ref<engine::Object>;

    static constexpr float changeLock = 1.15f;  ///< Seconds from a change to the first shot.
    static constexpr float throwDelay = 0.75f;  ///< Seconds until a grenade leaves the hand.
    static constexpr float runningSpeed = 4;    ///< Metres a second.
    static constexpr float walkingSpeed = 3.5f;

    engine::Ref<engine::ClipPlayer> _anim;
    UpperAnimations upperAnimations;
    std::vector<MotionData> motionData;
    ObjectRef upperBody;                      ///< The bone that the upper-body loops start from.
    std::vector<ObjectRef> bodyLookSegments;  ///< The spine, which bends with the look.
    std::array<wSlot, slotCount> wSlots;
    engine::Ref<engine::AudioSource> weaponAudioSourse;
    engine::Ref<MouseLookingTPS> MouseLook;
    ObjectRef crossHair;  ///< Without it, bullets fly straight on and the sniper hits nothing.
    ObjectRef crossHairZoomed;
    engine::Template gernadeObj;
    std::vector<int> unlockedGunsIds;  ///< The slots that may be selected.

    int wIndex = 0;       ///< The selected slot.
    float h = 0;          ///< Movement input, to the right
    float v = 0;          ///< and forwards.
    float mouseY = 0;     ///< Degrees that the player looks down.
    float lookAngle = 0;  ///< The same in first person; 0 in third.
    bool isZoomed = false;
    bool canShooting = false;  ///< Fire is held.
    bool canReload = false;
    bool canChange = false;
    bool isTempWeapon = false;  ///< The next change may stop at a slot that is not selectable.
    bool canVeiw = false;
    MotionDirection motionState_current = MotionDirection::IDLE;
    MoveState moveState_current = MoveState::IDLE;
    engine::Ref<PayerCamera> PlayerCamera;

    PlayerControllerMain() { handle("addAmmosJS", &PlayerControllerMain::takeRounds); }

    void _shoot(bool shoot) { canShooting = shoot; }
    void _reload(bool r) { canReload = r; }
    /// Asks for the next slot that may be selected.
    void _changeWeapon(bool c);
    /// "gernade" asks for the grenade, selectable or not.
    void changeTempWeapon(std::string_view name);
    /// Counted from 1.
    void ChangeWeaponWithIndex(int index);
    void _changeView(bool c) { canVeiw = c; }
    void _Mover(float dir, float velocity);

    /// Makes the slots of the guns that the player owns selectable.
    void setUnlockedGuns();
    /// Makes the slots of a level's guns selectable, and gives them its ammunition.
    void SetDefaultGuns(const std::vector<GunItem>& gunItems);
    /// Sets the spare magazines of gun `gId`.
    void AddWeaponAmmos(int gId, int mag);
    /// Gives the weapon in hand that many rounds as spare magazines: at least one, at most four.
    void takeRounds(int rounds);
    /// The slot of a gun id.
    static int getIndexAccordingToNewController(int ind);
    bool isSelectable(int slot) const;

    const wSlot& selected() const { return wSlots.at(wIndex); }
    const std::string& _getGunName() const { return selected().wName; }
    int _getTotalBullets() const { return selected().TotalBullets; }
    int _getMagzine() const { return selected().Magzine; }
    int _getClipSize() const { return selected().ClipSize; }
    int _getClip() const { return selected().Clip; }
    int _getBulletPerShot() const { return selected().BulletsPerShoot; }
    float _getReloadTime() const { return selected().reloadTime; }
    float _getFireRate() const { return selected().attackRate; }
    float _getZoomVal() const { return selected().zoomVal; }

    bool isFirstPerson() const;
    bool isScoped() const { return isZoomed && wIndex == sniperSlot; }
    /// Pitches the spine down by `degrees` in all, on top of this frame's clips.
    void bendSpine(float degrees) const;
    static float ClampAngle(float angle, float min, float max);

    void onCreate() override;
    void onEnable() override;
    void onStart() override;
    void onStep() override;
    void onFrame() override;
    void onLateFrame() override;
    void onDisable() override;

private:
    void changeWeapon();
    void findSelectableSlot();
    void updateMotion();

    void AddWeapon1(Weapons::wSlotsType slotType, int ID);
    void InstantiateWeapon_FPV(const std::string& path);
    void InstantiateWeapon_TPV(const std::string& path);
    void SelectWeaponInSlot_FPV();
    void SelectWeaponInSlot_TPV();
    static void MoveAndParentTo(engine::Object& _tr, engine::Object& _go);

    void shoot(wSlot& slot);
    void reload(wSlot& slot);
    void fireBullet(const wSlot& slot);
    void fireRay(const wSlot& slot);
    /// What lies under a cross-hair, which may be null.
    std::optional<engine::RayHit> aimThrough(ObjectRef mark);
    void GernadeFireAfterDelay();

    void registerClips();
    void animateLegs();
    void animateUpperBody();
    void animateAttack(const wSlot& slot);
    void playOneShot(UpperAnimations::BlendAnimStateType action);

    engine::Ref<engine::Rigidbody> body_;
    engine::Ref<RaycastBulletHandler> refRayCastBulletHandler;
    int heldSlot_ = 0;  ///< In the hands, while `wIndex` may already name the next one.
    Weapons::wSlotsType WType_current = Weapons::wSlotsType::Melee;
    float weaponChangeTime = 0;  ///< Physics times, before which there is no shot.
    float weaponReloadTime = 0;
    engine::Vec2 screenPoints;  ///< The cross-hair, in pixels.
    MotionDirection motionState_last = MotionDirection::IDLE;
    engine::ClipState* MainBodyState_current = nullptr;  ///< Both belong to `_anim`.
    engine::ClipState* UppreBodyState_current = nullptr;
};

}  // namespace game

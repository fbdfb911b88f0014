#pragma once

#include "engine/scene/template.h"
#include "game/weapons/held_weapon.h"

namespace engine {
class Rigidbody;
}

namespace game {

/// When a firearm that is ready to fire shows the cross-hair.
enum class CrossHairRule { atTheHip, always, never };

/// How one kind of firearm differs from the usual. A kind sets these in its constructor.
struct FiringRules {
    bool autoFires = true;          ///< The firer's auto-fire aim pulls its trigger.
    bool spreadFollowsPose = true;  ///< Else the firer keeps the spread of the last draw.
    bool readsReloadButton = true;
    CrossHairRule crossHair = CrossHairRule::atTheHip;
    bool scalesFireClip = true;  ///< By `fireAnimSpeed`.
    bool aimsWhileReloading = false;
    float kickFrom = -0.05f, kickTo = -0.01f;  ///< Metres along z.
    float refillShare = 0.5f;                  ///< Of the reload clip, before the rounds are in.
    engine::Vec3 shellForce{30, 80, 0}, shellTorque{500, 20, 800};
};

/// A weapon that feeds from a magazine and a reserve. As it stands it fires one round of rays for
/// each fire clip and changes its whole magazine; a kind overrides `shoot` or `setreload`, and
/// builds its own from the same pieces.
class Firearm : public HeldWeapon {
public:
    float spreadNormal = 0.08f, spreadAim = 0.02f;  ///< Its `inaccuracy` at the hip and aimed.
    std::string reloadAnim = "reload";
    engine::AudioClip reloadSound;

    engine::Template shell;  ///< A spent case with a body, which removes itself. May be empty.
    engine::Ref<engine::Object> shellPos;
    float shellejectdelay = 0;  ///< Seconds.
    /// The flash, its smoke's emitter, and the magazine to hide in a reload. Each may be null.
    engine::Ref<engine::Object> muzzle, muzzlesmoke, clipShell;

    /// Both are refused while a clip plays or a reload runs.
    void fire();
    void reload();
    bool reloading() const { return isreloading; }

protected:
    void ready() override;
    void interrupt() override;
    void prepare() override;
    void operate() override;

    /// One shot, with a round in the magazine and no clip playing.
    virtual void shoot();
    /// The reload itself. Firing, aiming, switching and climbing are locked until it ends.
    virtual engine::Routine setreload();
    virtual bool triggerPulled() const;

    /// Reloads an empty magazine; with no reserve either, it clears `canfire` and clicks.
    void feed();
    /// The flash, the rays and the report of one shot.
    void fireRays() { fireRaysFrom(muzzle, muzzlesmoke); }
    /// The same from another barrel, which may have a sound source of its own.
    void fireRaysFrom(engine::Ref<engine::Object> flash, engine::Ref<engine::Object> smoke,
                      engine::AudioSource* source = nullptr);
    /// Kicks the model, spends a round and plays `clip`, whose length it returns.
    float discharge(const std::string& clip);
    engine::Routine flashthemuzzle(engine::Ref<engine::Object> flash,
                                   engine::Ref<engine::Object> smoke);
    engine::Routine ejectshell(float waitTime, engine::Ref<engine::Object> port);
    /// Lets a case fall from the port for each round that the magazine lacks after `waitTime`.
    engine::Routine dropSpentCases(float waitTime);
    engine::Routine deactivateShell(float waitTime);
    /// As `perform`, for a step of a reload: the HUD's reload bar fills while the clip plays.
    float performLoading(const std::string& clip, const engine::AudioClip& sound = {});
    /// The usual reload, with this clip and sound.
    engine::Routine changeMagazine(std::string clip, engine::AudioClip sound);
    /// Fills the magazine from the reserve; the rounds that were left in it are lost.
    void refill();
    /// Moves up to `count` rounds from the reserve to the magazine.
    void loadRounds(int count);

    FiringRules rules;

private:
    engine::Rigidbody& spawnCase(const engine::Object& port) const;
    engine::Routine reloadLocked();
    void setReloading(bool locked);

    bool isreloading = false;
    bool reloadCutOff_ = false;
    engine::Ref<engine::Object> litFlash_;
};

/// The plain hit-scan magazine gun.
class genericShooter final : public Firearm {};

}  // namespace game

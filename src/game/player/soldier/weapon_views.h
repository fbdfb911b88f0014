#pragma once

#include "engine/anim/clip.h"
#include "engine/scene/object.h"
#include "game/core/layers.h"
#include "game/core/object_pool.h"

namespace engine {
class AudioSource;
class ClipPlayer;
class MeshRenderer;
class PointLight;
}  // namespace engine

namespace game {

class PlayerControllerMain;

/// Where a model's bullets leave, and how it shows that.
class BulletSource : public engine::Component {
public:
    engine::Ref<engine::Object> bulletOrigin;
    std::string bulletName = poolName::playerBullet;
    engine::Ref<engine::Object> _muzzle;  ///< The flash, inactive at rest. May be null.

    void onDisable() override { showFlash(false); }

protected:
    /// Shows the flash for a twentieth of a second.
    engine::Routine EnableLight();
    virtual void showFlash(bool show);
};

/// A weapon and the hands that hold it, as the soldier sees them in first person.
class FPV_WeaponController : public BulletSource {
public:
    static constexpr float eyeHeight =
        5;  ///< Metres over the owner that `normalOffset` counts from.

    /// Both play every clip. One may be null, where the other moves the whole model.
    engine::Ref<engine::ClipPlayer> animation_HAND;
    engine::Ref<engine::ClipPlayer> animation_WEAPON;
    std::vector<engine::ClipPtr> attackAnimations;
    engine::ClipPtr idleAnimation;
    engine::ClipPtr drawAnimation;
    engine::ClipPtr reloadAnimation;               ///< May be null.
    engine::Ref<engine::AudioSource> reloadSound;  ///< May be null.
    engine::Vec3 normalOffset;                     ///< Metres to the right, up and back.
    float lerp = 1;                                ///< How quickly the bob follows, per second.
    float weaponMove_High = 0;                     ///< Metres from trough to crest.
    float weaponMove_Speed_Run = 0;                ///< Radians a second, like the next.
    float weaponMove_Speed_Walk = 0;
    engine::Ref<PlayerControllerMain> owner;

    void Draw() { play("DRAW"); }
    void Idle() { play("IDLE"); }
    /// Plays any one of the fire clips.
    void Attack();
    /// Lasts as long as the owner's reload does.
    void Reload();
    engine::Vec3 calcPOS(engine::Vec3 offset, engine::Quat rotation) const;

    void onCreate() override;
    void onLateFrame() override;

private:
    std::vector<engine::ClipPlayer*> players() const;
    /// Cuts the last fire clip short.
    void play(std::string_view name, float speed = 1);

    std::string lastFireClip_;
    float bob_ = 0;
};

/// A weapon as it is seen on the soldier's body.
class TPV_WeaponController : public BulletSource {
public:
    engine::Ref<engine::PointLight> lightOnShot;  ///< May be null.

    void Attack() { start(EnableLight()); }

private:
    void showFlash(bool show) override;
};

/// Puts a model on the layer of its view, so that only that view's camera draws it.
class SetUpRenderers : public engine::Component {
public:
    std::vector<engine::Ref<engine::MeshRenderer>> renderers;
    engine::Layer FPV_Renderer_LayerIndex = layer::firstPerson;
    engine::Layer TPV_Renderer_LOCAL_LayerIndex = layer::thirdPerson;
    bool shouldRender = true;  ///< False leaves the layers as they are.

    SetUpRenderers() { handle("SetupRenderer", &SetUpRenderers::SetupRenderer); }

    void SetupViewWeaponRenderer() { moveTo(FPV_Renderer_LayerIndex); }
    void SetupRenderer() { moveTo(TPV_Renderer_LOCAL_LayerIndex); }

private:
    void moveTo(engine::Layer view) const;
};

}  // namespace game

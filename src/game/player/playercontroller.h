#pragma once

#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/scene/object.h"

namespace engine {
class Animator;
class AudioSource;
class CharacterController;
class Graphic;
class Label;
}  // namespace engine

namespace game {

class playerrotate;
class weaponselector;

/// The body of the first-person rig: it walks, runs, crouches, jumps and climbs. Its object also
/// carries a `CharacterController`, a `playerrotate` and a `weaponselector`. Its hit points are its
/// own, and running out of them ends nothing.
class playercontroller : public engine::Component {
public:
    engine::Ref<engine::Object> mycamera;  ///< Its yaw steers, and crouching lowers it.
    /// Their animators are told "grounded", "speed" and "jump".
    engine::Ref<engine::Object> weaponroot, head;
    float dampTime = 2;  ///< Of the animators' "speed".

    float normalspeed = 4, runspeed = 8, crouchspeed = 1, climbspeed = 2;  ///< Metres a second.
    float jumpHeight = 2;       ///< Metres a second at take-off.
    float jumpinterval = 1.5f;  ///< Seconds from a landing to the next jump.
    float gravity = 20;

    /// Metres above the object, which stands at the soles.
    float normalHeight = 2, crouchHeight = 1;
    float camerahighposition = 1.75f, cameralowposition = 0.9f;
    engine::LayerMask mask;  ///< What leaves no room to stand up.

    float maxhitpoints = 1000, hitpoints = 1000;
    float regen = 100;       ///< Hit points a second.
    float falldamage = 0;    ///< Half the hit points that each second of a long fall costs.
    float falltreshold = 2;  ///< Seconds in the air beyond which a fall is long.
    engine::Ref<engine::Label> healthtext;          ///< May be null.
    engine::Ref<engine::Graphic> painflashtexture;  ///< May be null.

    engine::Ref<engine::AudioSource> myAudioSource;   ///< Footsteps.
    engine::Ref<engine::AudioSource> myAudioSource2;  ///< Cries, take-offs and landings.
    engine::AudioClip walkloop, runloop, crouchloop, climbloop, jumpclip, landclip;
    std::vector<engine::AudioClip> hurtsounds;  ///< At least two.

    bool running = false;
    bool crouching = false;
    bool canclimb = true;
    /// A `Ladder` writes these four.
    bool climbladder = false;
    engine::Vec3 ladderposition, ladderforward, climbdirection;
    float hor1 = 0, vert1 = 0;  ///< The joystick's last report. Walking reads the virtual axes.

    playercontroller() { handle("Damage", &playercontroller::Damage); }

    void Damage(float damage);
    /// Crouches or stands up, if there is head room.
    void crouchcheck();
    void OnMove(float x, float y);
    void OnMoveEnd() { hor1 = vert1 = 0; }

    void onCreate() override;
    void onStart() override;
    void onFrame() override;

private:
    void climb();
    void walk();
    void standOnGround();
    void takeStature();
    void soundSteps(const engine::AudioClip& loop);
    void moveCamera();
    void animate();
    void noticeTakeOffAndLanding();
    void recover();

    engine::Ref<engine::CharacterController> controller;
    engine::Ref<playerrotate> rotatescript;
    engine::Ref<weaponselector> inventory;
    engine::Ref<engine::Animator> weaponanimator, headanimator;

    engine::Vec3 moveDirection;  ///< Metres a second.
    engine::Vec3 localvelocity;  ///< What the last move achieved, in the body's own axes.
    float speed = 0;
    float cameranextposition = 0;
    float airTime = 0;
    float nextjump = 1.2f;  ///< Game time.
    float nextcheck = 0;    ///< Game time before which a landing is silent.
    bool canrun = true;
    bool prevGrounded = false;
    bool jumping_ = false;
};

}  // namespace game

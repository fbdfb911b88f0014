/*
 * Moves the first-person body once a frame. Each frame reads back the velocity of the last move,
 * lets either climb or walk set moveDirection, and then carries out the move. Camera and animators
 * are updated before the move, landing and health after it. Stance and jumps are handled only on
 * the ground, so a body in the air keeps its last canclimb and canrun.
 */
#include "game/player/playercontroller.h"

#include "engine/anim/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/input/virtual_input.h"
#include "engine/physics/character_controller.h"
#include "engine/physics/physics.h"
#include "engine/scene/game_time.h"
#include "engine/ui/label.h"
#include "game/core/takes.h"
#include "game/player/kit_look.h"
#include "game/player/virtual_controls.h"
#include "game/weapons/weaponselector.h"

namespace game {

using namespace engine;

namespace {

constexpr float headRoom = 2.2f;    // Metres.
constexpr float ankle = 0.1f;       // Clear of the floor, for a ray.
constexpr float painFade = 0.5f;    // Seconds.
constexpr float painless = 1000;    // Hit points at which the pain overlay is clear.
constexpr float landingGap = 0.8f;  // Seconds between two landings that are heard.

}  // namespace

void playercontroller::onCreate() {
    controller = object().require<CharacterController>();
    rotatescript = object().require<playerrotate>();
    inventory = object().require<weaponselector>();
    weaponanimator = weaponroot->require<Animator>();
    headanimator = head->require<Animator>();
}

void playercontroller::onStart() {
    speed = normalspeed;
    cameranextposition = camerahighposition;
    if (painflashtexture) painflashtexture->color.a = 0;
}

void playercontroller::onFrame() {
    // A stopped clock skips the whole frame; only the footsteps have to be silenced.
    if (deltaTime() == 0) return myAudioSource->pause();

    localvelocity = inverted(rotation()) * controller->velocity();
    const bool climbing = climbladder && canclimb && !controller->isGrounded();
    inventory->hideweapons = climbing;
    // climb turns the body to face the ladder, so the look script must not turn it too.
    rotatescript->setEnabled(!climbing);
    if (climbing) {
        climb();
    } else {
        walk();
    }
    moveCamera();
    animate();
    controller->move(moveDirection * deltaTime());
    // Needs the grounded state that this frame's move has just produced.
    noticeTakeOffAndLanding();
    recover();
}

void playercontroller::climb() {
    crouching = false;
    airTime = 0;
    soundSteps(climbloop);

    const Vec3 offLine = ladderposition - position();
    // Within 5 cm of the line the pull stops, since a pull of full length would overshoot and
    // shake the body.
    const Vec3 addVector = length(offLine) > 0.05f ? normalized(offLine) : Vec3{};
    const Vec3 along = normalized(virtualInput().axis(control::vertical) * climbdirection);
    moveDirection = (along + addVector) * climbspeed;
    object().setRotation(lerp(rotation(), lookRotation(ladderforward), 8 * deltaTime()));
}

void playercontroller::walk() {
    if (controller->isGrounded()) {
        standOnGround();
    } else {
        airTime += deltaTime();
        moveDirection.y -= gravity * deltaTime();
        // Pushed on in every frame in the air, so that the interval runs from the landing and not
        // from the take-off.
        nextjump = now() + jumpinterval;
        myAudioSource->pause();
    }

    const VirtualInput& controls = virtualInput();
    // Uses the speed of the last move, so a body held up by a wall does not count as running.
    running = controls.held(control::run) && canrun && localvelocity.z > 0.5f;
    speed = running ? runspeed : crouching ? crouchspeed : normalspeed;

    const Vec3 stick{controls.axis(control::horizontal), 0, controls.axis(control::vertical)};
    const Vec3 targetVelocity = euler(0, mycamera->eulerAngles().y, 0) * normalized(stick) * speed;
    moveDirection = {targetVelocity.x, moveDirection.y, targetVelocity.z};
}

void playercontroller::standOnGround() {
    airTime = 0;
    if (virtualInput().wentDown(control::crouch)) crouchcheck();
    // Comes after the crouch key, so that a change of stance takes effect in this frame.
    takeStature();

    jumping_ = virtualInput().held(control::jump) && now() > nextjump;
    if (jumping_) {
        moveDirection.y = jumpHeight;
        nextjump = now() + jumpinterval;
        myAudioSource->playOneShot(jumpclip);
        if (crouching) crouchcheck();
    }
    soundSteps(running ? runloop : crouching ? crouchloop : walkloop);
}

void playercontroller::takeStature() {
    const float height = crouching ? crouchHeight : normalHeight;
    if (controller->height() != height) {
        controller->setHeight(height);
        // Half the height keeps the soles at the object's origin: centre 1 for height 2, 0.5 for
        // height 1.
        controller->setCentre({0, height / 2, 0});
    }
    canrun = !crouching;
    canclimb = !crouching && inventory->canswitch;  // A reload takes both hands.
    cameranextposition = crouching ? cameralowposition : camerahighposition;
}

void playercontroller::crouchcheck() {
    // The ray covers 0.1 to 2.2 m above the soles. An obstacle there blocks both changes, down as
    // well as up.
    if (!physics().raycast(position() + axis::up * ankle, axis::up, headRoom - ankle, mask))
        crouching = !crouching;
}

void playercontroller::soundSteps(const AudioClip& loop) {
    AudioSource& steps = *myAudioSource;
    // Below a tenth of the current speed the steps fall silent: under 0.4 m/s at a walk of 4.
    if (length(localvelocity) / speed < 0.1f) return steps.pause();
    steps.loop = true;
    if (steps.clip != loop) return steps.play(loop);
    if (!steps.isPlaying()) steps.play();
}

void playercontroller::moveCamera() {
    Vec3 eye = mycamera->localPosition();
    eye.y = lerp(eye.y, cameranextposition, 4 * deltaTime());
    mycamera->setLocalPosition(eye);
}

void playercontroller::animate() {
    for (const Ref<Animator>& animator : {weaponanimator, headanimator}) {
        animator->setBool("grounded", controller->isGrounded());
        animator->setBool("jump", jumping_);
        animator->setFloat("speed", length(localvelocity), dampTime, 0.1f);
    }
}

void playercontroller::noticeTakeOffAndLanding() {
    const bool grounded = controller->isGrounded();
    if (grounded == std::exchange(prevGrounded, grounded)) return;
    if (!grounded) return myAudioSource2->playOneShot(jumpclip);

    // airTime still holds the whole flight, because standOnGround clears it only in the next
    // frame. With falldamage 10, a fall of 3 s costs 60.
    if (airTime > falltreshold) Damage(airTime * falldamage * 2);
    if (!myAudioSource->isPlaying() && now() > nextcheck) myAudioSource2->playOneShot(landclip);
    // Set by silent landings too, so a quick run of bumps stays quiet.
    nextcheck = now() + landingGap;
}

void playercontroller::recover() {
    if (hitpoints < maxhitpoints) hitpoints += regen * deltaTime();
    if (healthtext) healthtext->setNumber(roundToInt(hitpoints / 10));
    if (painflashtexture) {
        float& alpha = painflashtexture->color.a;
        // At 750 hit points the target is 0.25. The step limit makes a full fade take half a
        // second.
        alpha = moveTowards(alpha, clamp01(1 - hitpoints / painless), deltaTime() / painFade);
    }
}

void playercontroller::Damage(float damage) {
    if (!myAudioSource->isPlaying() && hitpoints >= 0) playAnotherTake(*myAudioSource2, hurtsounds);
    hitpoints -= damage;
}

void playercontroller::OnMove(float x, float y) {
    hor1 = x;
    vert1 = y;
}

}  // namespace game

/*
 * Drives an animal's looks from its controller's state, after the rest of the frame has moved it.
 * Each late frame finds the victim, lunges towards it, turns the figure, and only then measures
 * the distance covered, so that lunging also counts as moving. The resulting Moving flag feeds
 * back into the next frame's lunge.
 */
#include "content/templates/animal_acting.h"

#include "engine/anim/animator.h"
#include "engine/nav/ground.h"
#include "engine/nav/nav_mesh.h"
#include "engine/scene/game_time.h"
#include "game/enemies/animals/animal_animation_controller.h"
#include "game/enemies/animals/animal_controller.h"
#include "game/player/current_rig.h"

namespace content {

using namespace engine;
using namespace game;
using State = AnimalController::State;

namespace {

constexpr float lungeSpeed = 12;  // Metres a second, like the next.
constexpr float stillBelow = 0.15f;
constexpr float turningSpeed = 480;  // Degrees a second.
constexpr float lungeSlack = 0.7f;   // Metres that a victim may shift before it is followed.

}  // namespace

AnimalActing::AnimalActing() {
    handle("gotHitAtBase", &AnimalActing::flinch);
}

void AnimalActing::onStart() {
    animal_ = object().require<AnimalController>();
    lastPosition_ = position();
    facing_ = rotation();
}

void AnimalActing::onLateFrame() {
    // A paused frame must stop here, because the speed below is divided by the frame's time.
    if (deltaTime() == 0) return;
    if (animal_->isDead()) {
        marker->setActive(false);
        return setEnabled(false);
    }
    const std::optional<Vec3> target = victim();
    if (target) lungeAt(*target);
    turnFigure(target ? *target - position() : forward());

    const float speed =
        distance(position(), std::exchange(lastPosition_, position())) / deltaTime();
    auto& animator = object().require<Animator>();
    animator.setBool("Moving", speed > stillBelow);
    animator.setBool("Eat", animal_->animalState == State::idle && !animal_->isBeast() &&
                                !animal_->thisAnimalPointed);
}

std::optional<Vec3> AnimalActing::victim() const {
    if (animal_->animalState != State::attacking) return {};
    // Prey goes first: while the animal has a target animal, the player isn't considered.
    if (animal_->targetAnimal) return animal_->targetAnimal->position();
    const Object* player = currentRig();
    return player ? std::optional(player->position()) : std::nullopt;
}

void AnimalActing::lungeAt(Vec3 victim) {
    const Vec3 gap = flattened(victim - position());
    const bool underWay = object().require<Animator>().getBool("Moving");
    const float spare = length(gap) - reach;
    // Two thresholds prevent stuttering. With a spare gap of 0.5 m, a standing animal stays put,
    // but one already moving closes in until less than 0.05 m is left.
    if (spare < (underWay ? 0.05f : lungeSlack)) return;

    const Vec3 next = position() + normalized(gap) * std::min(spare, lungeSpeed * deltaTime());
    // Any farther from where it believes the player is, and its rules would send it back there.
    const float leash =
        std::max(animal_->attackDistance() - lungeSlack, distance(position(), animal_->playerPos));
    if (animal_->canFollowPlayer && animal_->isAlerted &&
        distance(next, animal_->playerPos) > leash) {
        return;
    }
    // Without walkable ground within reach of the step, the animal stays where it is.
    if (const auto footing = sampleNavPosition(next, 1)) object().setPosition(onGround(*footing));
}

void AnimalActing::turnFigure(Vec3 heading) {
    const Vec3 stride = normalized(flattened(heading)) * 0.5f;
    if (stride == Vec3{}) return;
    // Ground points half a metre ahead and behind give the slope, so the figure pitches with it.
    const Vec3 alongGround = onGround(position() + stride) - onGround(position() - stride);
    facing_ = rotateTowards(facing_, lookRotation(alongGround), turningSpeed * deltaTime());
    figure->setRotation(facing_);
}

void AnimalActing::flinch() {
    // A running or striking animal shrugs it off, and must not flinch when it next stands.
    if (animal_->animalState != State::idle && animal_->animalState != State::walking) return;
    object().require<AnimalAnimationController>().PlayHitAnim();
}

}  // namespace content

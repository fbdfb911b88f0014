/*
 * Plays one frame at a time: a panel that needs an answer comes first, and otherwise the player
 * uses supplies and then fights. A fight first renews the tactics, eye, view and body, because the
 * steps that it calls read them. It then goes for ammunition, engages a target in view, or fetches
 * a weapon or hunts when none shows. These steps only ask for keys and mouse motion, which are
 * posted together at the end of the frame.
 */
#include "autoplay/autoplayer.h"

#include <algorithm>
#include <cmath>

#include "engine/render/camera.h"
#include "engine/scene/chance.h"
#include "engine/scene/game_time.h"
#include "engine/scene/scene.h"
#include "engine/ui/control.h"
#include "engine/ui/inspection.h"
#include "engine/ui/joystick.h"
#include "game/core/game_controller.h"
#include "game/economy/store_manager.h"
#include "game/level/game_scene_controller.h"
#include "game/player/all_game_controllers.h"
#include "game/weapons/add_weapon_with_ammo.h"
#include "game/weapons/weapon_controller.h"
#include "game/world/ammo_crate.h"

namespace drive {

using namespace engine;
using namespace game;

namespace {

constexpr float quickestReaction = 0.25f;  // Seconds.
constexpr float slowestReaction = 0.45f;
constexpr float tremorSize = 1.6f;   // Degrees; it is seldom a third of this.
constexpr float readingTime = 0.5f;  // Seconds between two answers to a panel.
constexpr float firstLook = 1.2f;    // Seconds that it takes in the level before it acts.
constexpr float medipackBelow = 35;
constexpr float runBeyond = 15;      // Metres to the nearest target.
constexpr float perchHeight = 6;     // Metres above the target.
constexpr float perchPatience = 20;  // Seconds without a sighting before it climbs down.
constexpr float pickupReach = 10;    // Metres.
constexpr float pickupPatience = 5;  // Seconds.

bool leadsOn(const VisibleControl& control) {
    return control.usable && !control.covered &&
           (control.name == "Start" || control.name == "SkipIntro");
}

}  // namespace

// Seeded from a copy, so that the game's own numbers are not used up.
Autoplayer::Autoplayer()
    : random_(Random(chance()).bits()), tremorPhase_(random_.range(0.f, 99.f)) {}

void Autoplayer::think() {
    const GameSceneController* level = hub().gameSceneController.get();
    // Panels are read first, even with no level open, so menus get answered too. Supplies and
    // fighting wait while one takes the attention.
    if (!answerPanels() && level && level->isPlaying() && level->elapsedTime > firstLook &&
        Camera::main()) {
        useSupplies();
        fight();
    }
    // Runs even when nothing was decided, because this is where keys that are no longer wanted
    // come up.
    hands_.act();
}

bool Autoplayer::answerPanels() {
    // Between readings the last finding about the tutorial stands, so fighting stays suspended
    // while it is up. After any other panel, play goes on until the next reading.
    if (gameTime().realNow() < nextReadingAt_) return learning_;
    nextReadingAt_ = gameTime().realNow() + readingTime;
    const Object* marker = scene().findByName("TutorialMarker");
    learning_ = marker != nullptr;
    if (marker) {
        tryOut(*marker->parent());
        return true;
    }
    const std::vector<VisibleControl> controls = visibleControls();
    const auto control = std::ranges::find_if(controls, leadsOn);
    if (control != controls.end()) tryOut(*control->object);
    return control != controls.end();
}

void Autoplayer::tryOut(const Object& widget) {
    const Control* control = widget.get<Control>();
    if (widget.get<Joystick>()) {
        hands_.press(Key::w);
    } else if (!control || control->keys.empty()) {
        hands_.turnTowards(axis::forward, axis::right);
    } else {
        hands_.press(control->keys.front());
    }
}

void Autoplayer::useSupplies() {
    const StoreManager& wallet = *hub().storeManager;
    if (wallet.GetSelectedArmour() != StoreManager::noArmour) hands_.press(Key::b);
    if (hub().gameSceneController->playerHealth < medipackBelow && wallet.GetMediPackCount() > 0) {
        hands_.press(Key::h);
    }
}

void Autoplayer::fight() {
    tactics_ = currentTactics(facesArmour_);
    eye_ = Camera::main()->position();
    view_ = Camera::main()->forward();
    body_ = hub().refAllController->getCurrentController().position();
    // Weapon, crouch and sights share one timer. The weapon goes first, and the other two then
    // wait out its second.
    if (tactics_.hasBetterWeapon && now() >= nextFumbleAt_) {
        hands_.press(Key::q);
        nextFumbleAt_ = now() + 1;
    }

    if (tactics_.isCrouching && now() >= nextFumbleAt_) {
        hands_.press(Key::c);
        nextFumbleAt_ = now() + 1;
    }
    if (tactics_.changesCover && now() >= nextHopAt_) {
        hands_.press(random_.range(0, 2) == 0 ? Key::a : Key::d);
        nextHopAt_ = now() + 4;
    }
    if (tactics_.mustTrigger) hands_.hold(Key::mouseLeft);
    if (tactics_.allOutOfRounds && tactics_.walks) return fetchRounds();

    const std::vector<Target> targets = livingTargets();
    if (const auto sighting = chooseTarget(targets)) return engage(*sighting);

    // Once forgotten, the same target counts as new when it shows again, and needs a fresh
    // reaction time.
    target_ = nullptr;
    if (now() < lastSighting_ + 0.7f) return;  // It may show again at once.
    setSights(false);
    if (tactics_.wantsReload) hands_.press(Key::r);
    if (!fetchWeapon()) hunt(targets);
}

std::optional<Autoplayer::Sighting> Autoplayer::chooseTarget(
    const std::vector<Target>& targets) const {
    std::optional<Sighting> best;
    float leastEffort = 0;
    for (const Target& target : targets) {
        const auto spot = target.visibleSpot(lookout());
        if (!spot || distance(eye_, *spot) > tactics_.range) continue;
        // Staying with the old target, even if another takes less effort, keeps the reaction time
        // from starting over.
        if (target.root == target_.get()) return Sighting{&target, *spot};
        // A degree of turning weighs as much as a metre. A target 10 degrees off at 20 m scores 30
        // and beats one 40 degrees off at 5 m, which scores 45.
        const float effort = angleBetween(view_, *spot - eye_) + distance(eye_, *spot);
        if (best && effort >= leastEffort) continue;
        best = {&target, *spot};
        leastEffort = effort;
    }
    return best;
}

void Autoplayer::engage(const Sighting& sighting) {
    Object& root = *sighting.target->root;
    lastSighting_ = now();
    if (&root != target_.get()) {
        target_ = root;
        facesArmour_ = sighting.target->armoured;
        targetWas_ = root.position();
        bodyWas_ = body_;
        reactsAt_ = now() + random_.range(quickestReaction, slowestReaction);
    }
    // Both old positions are renewed before the reaction time is checked. Otherwise the first
    // aimed frame would take the motion of the whole wait for that of a single frame.
    const Vec3 ownMotion = root.position() - std::exchange(targetWas_, root.position());
    const Vec3 motion = ownMotion - (body_ - std::exchange(bodyWas_, body_));
    if (now() < reactsAt_) return;

    // The hand lags about two frames behind the eye, and a slow shot behind both.
    const float away = distance(eye_, sighting.spot);
    // Counted in frames, as the motion is per frame: 32 m at 160 m/s takes 0.2 s, or 6 frames at
    // 30 a second. It is 0 without a shot speed, or while the game clock stands still, which would
    // divide by zero.
    const float flight =
        tactics_.shotSpeed > 0 && deltaTime() > 0 ? away / tactics_.shotSpeed / deltaTime() : 0;
    // During the flight only the target's own motion counts, since the player's steps no longer
    // carry the shot.
    const Vec3 line = sighting.spot + motion + ownMotion * flight - eye_;
    swingTo(tremor() * (line + motion * 1.2f));
    setSights(tactics_.wantsSights);

    // Half the angle that the target fills, and a little more: a radius of 0.5 m at 10 m gives
    // about 2.9 + 0.3 = 3.2 degrees. The trigger is judged by the steady line, without the tremor.
    const float tolerance = toDegrees(std::atan(sighting.target->radius / away)) + 0.3f;
    if (tactics_.holdsTrigger(angleBetween(view_, line) < tolerance)) hands_.hold(Key::mouseLeft);
    if (tactics_.wantsMissile && angleBetween(view_, line) < tolerance)
        hands_.press(Key::mouseRight);
    if (tactics_.walks) legs_.dodge(body_, view_);
}

void Autoplayer::hunt(const std::vector<Target>& targets) {
    if (targets.empty()) return;
    const Target& nearest = *std::ranges::min_element(targets, {}, [&](const Target& target) {
        return distance(body_, target.root->position());
    });
    const Vec3 toTarget = nearest.spots.front() - eye_;
    if (!tactics_.walks) return swingTo(toTarget);
    // With the target well below, a sniper only edges towards it and keeps watching. Once the
    // patience runs out, the walk below takes it down.
    if (tactics_.snipes && -toTarget.y > perchHeight && now() < lastSighting_ + perchPatience) {
        legs_.stepOnTheLevel(body_, view_, normalized(flattened(toTarget)));
        legs_.dodge(body_, view_);  // To see round a pole.
        return swingTo(toTarget);
    }

    if (length(toTarget) > runBeyond) hands_.hold(Key::leftShift);
    const Vec3 way = legs_.walkTowards(body_, view_, legs_.goalFor(nearest, body_));
    // It looks where it walks, but at the target if that is visible and merely out of range, or if
    // there is no step to take.
    hands_.turnTowards(view_, nearest.visibleSpot(lookout()) || way == Vec3{} ? toTarget : way);
}

void Autoplayer::fetchRounds() {
    const std::vector<AmmoCrate*> crates = scene().findAll<AmmoCrate>();
    if (crates.empty()) return;
    const AmmoCrate* nearest = std::ranges::min(
        crates, {}, [&](const AmmoCrate* crate) { return distance(body_, crate->position()); });
    runTo(nearest->position());
}

bool Autoplayer::fetchWeapon() {
    if (!tactics_.walks) return false;
    for (AddWeaponWithAmmo* weapon : scene().findAll<AddWeaponWithAmmo>()) {
        if (distance(body_, weapon->position()) > pickupReach) continue;
        // The patience starts anew only when the weapon is a different one. After it runs out, the
        // same weapon keeps giving false and the caller hunts instead.
        if (&weapon->object() != pickup_.get()) {
            pickup_ = weapon->object();
            givesUpPickupAt_ = now() + pickupPatience;
        }
        if (now() > givesUpPickupAt_) return false;
        runTo(weapon->position());
        return true;
    }
    return false;
}

void Autoplayer::runTo(Vec3 goal) {
    setSights(false);
    hands_.hold(Key::leftShift);
    const Vec3 way = legs_.walkTowards(body_, view_, goal);
    if (way != Vec3{}) hands_.turnTowards(view_, way);
}

void Autoplayer::swingTo(Vec3 direction) {
    // The short way may lead behind a mounted gun, where it cannot go.
    const Vec3 between = normalized(flattened(view_)) + normalized(flattened(direction));
    // Blocked if the turn is wide and its halfway point lies behind. With the view 120 degrees
    // right of the front and the target 120 degrees left, halfway is straight back, so it turns to
    // the front until the short way leads across that. A zero front never blocks.
    const bool blocked = angleBetween(view_, direction) > 90 && dot(between, tactics_.front) < 0;
    hands_.turnTowards(view_, blocked ? tactics_.front : direction);
}

void Autoplayer::setSights(bool raised) {
    // The button toggles, so it is pressed only when the state differs. The wait keeps a second
    // press from undoing a change that does not show yet.
    if (raised == tactics_.isAiming || now() < nextFumbleAt_) return;
    hands_.press(Key::mouseRight);
    nextFumbleAt_ = now() + 0.3f;
}

Quat Autoplayer::tremor() const {
    // Magnification steadies the hand, as it does a person's.
    const float size = tremorSize * Camera::main()->fieldOfView / 60;
    // Turns noise between 0 and 1 into a drift of up to `size` either way: 1.6 degrees at a field
    // of view of 60, but 0.4 at 15.
    const auto drift = [&](float channel) {
        return (perlinNoise(now() * 1.3f, tremorPhase_ + channel) - 0.5f) * 2 * size;
    };
    return aroundAxis(axis::up, drift(0)) * aroundAxis(cross(axis::up, view_), drift(7.5f));
}

}  // namespace drive

/*
 * Registers the soldier's clips and plays them on separate layers: loops for the legs, loops for
 * the upper body, and one-shots such as attacks and reloads. `clipName` builds a clip's name from
 * its state and its weapon or direction, both when it is registered and when it is played, so the
 * two sides must pass the same values. `registerClips` therefore has to run before the others. The
 * loops that are playing are remembered, because `onStep` aligns their times.
 */
#include "engine/anim/clip_player.h"
#include "engine/audio/audio_source.h"
#include "game/player/soldier/player_controller_main.h"
#include "game/player/soldier/weapon_views.h"

namespace game {

using namespace engine;

void PlayerControllerMain::registerClips() {
    const auto add = [&](const ClipPtr& clip, std::string name, int layer,
                         Wrap wrap) -> ClipState& {
        ClipState& state = _anim->addClip(clip, std::move(name));
        state.layer = layer;
        state.wrap = wrap;
        return state;
    };
    for (const MotionData& legs : motionData) {
        add(legs.motionClip, clipName(legs.moveState, legs.motionDirection), legsLayer, Wrap::loop);
    }
    for (const auto& weapon : upperAnimations.upperBodyMains) {
        for (const auto& motion : weapon.motions) {
            const std::string name = clipName(motion.moveState, weapon.weaponSlot, weapon.weaponID);
            // Limited to the upper body, so that the legs keep their own loop.
            add(motion.motionClip, name, upperBodyLayer, Wrap::loop).mixWith(upperBody->name);
        }
    }
    for (const auto& weapon : upperAnimations.upperBodyBlend) {
        for (const auto& motion : weapon.motions) {
            const std::string name = clipName(motion.stateType, weapon.weaponSlot, weapon.weaponID);
            ClipState& state = add(motion.motionClip, name, oneShotLayer, Wrap::once);
            state.blend = motion.blendMode;
            for (const std::string& bone : motion.mixWith) state.mixWith(bone);
            // `playOneShot` looks the weight up by this name and throws if it is missing, so an
            // action needs an entry for each weapon that performs it.
            upperAnimations.blendWeightsThresholds[name] = motion.weight;
        }
    }
    _anim->syncLayer(legsLayer);
    _anim->syncLayer(upperBodyLayer);
}

void PlayerControllerMain::animateLegs() {
    MainBodyState_current = &_anim->crossFade(clipName(moveState_current, motionState_current));
}

void PlayerControllerMain::animateUpperBody() {
    // Uses the held slot, because `WType_current` belongs to it, while `wIndex` may be a request
    // that is still waiting.
    const std::string name = clipName(moveState_current, WType_current, wSlots[heldSlot_].ID);
    UppreBodyState_current = &_anim->crossFade(name);
}

void PlayerControllerMain::animateAttack(const wSlot& slot) {
    playOneShot(UpperAnimations::BlendAnimStateType::ATTACK);
    // Null for a weapon without a third-person model.
    if (slot.TPV_WController) slot.TPV_WController->Attack();
    // The source also plays the footsteps. Stopping it lets the shot cut them off, and `onStep`
    // starts no new one until the shot has died away.
    weaponAudioSourse->stop();
    weaponAudioSourse->playOneShot(slot.attackSound, 0.5f);
}

void PlayerControllerMain::playOneShot(UpperAnimations::BlendAnimStateType action) {
    const std::string name = clipName(action, WType_current, selected().ID);
    // Rapid fire comes back before the clip has ended; stopping it makes each shot start from the
    // beginning.
    _anim->stop(name);
    ClipState& state = _anim->play(name);
    state.weight = upperAnimations.blendWeightsThresholds.at(name);
    // Upgrades shorten a reload, and its clip must end with it.
    if (action == UpperAnimations::BlendAnimStateType::RELOAD) {
        // A clip of 3 seconds for a reload of 2 runs at a speed of 1.5.
        state.speed = state.length() / selected().reloadTime;
    }
}

// Splits the angle evenly: 30 degrees over three bones is 10 for each, and along a chain they add
// up to 30 at the top. It turns each bone from where it is now, so a second call in the same frame
// would bend him twice as far. An empty list does nothing.
void PlayerControllerMain::bendSpine(float degrees) const {
    for (const ObjectRef& bone : bodyLookSegments) {
        const float share = degrees / static_cast<float>(bodyLookSegments.size());
        bone->setRotation(aroundAxis(object().right(), share) * bone->rotation());
    }
}

}  // namespace game

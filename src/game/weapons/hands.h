#pragma once

#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/scene/object.h"
#include "engine/scene/template.h"

namespace engine {
class AudioSource;
}

// The two hands that a weapon makes way for. Each object has a `ClipPlayer`, and is shown for as
// long as its default clip lasts.
namespace game {

/// The hand that strikes, on the message "melee".
class meleeWeapon : public engine::Component {
public:
    engine::AudioClip attackSound;
    engine::Ref<engine::AudioSource> myAudioSource;
    std::vector<std::string> attackAnims;
    engine::Ref<engine::Object> rayfirer;
    float firedelay = 0.2f;  ///< Seconds into the clip at which the blow lands.

    meleeWeapon() { handle("melee", &meleeWeapon::melee); }
    void melee();

private:
    engine::Routine landBlow();
};

/// The hand that throws one of the inventory's grenades, on the message "throwstuff".
class throwgrenade : public engine::Component {
public:
    static constexpr char throwAnim[] = "throwAnim";

    float throwforce = 200;
    float ejectdelay = 1;  ///< Seconds to the release; no more than the clip lasts.
    engine::Template projectile;
    engine::AudioClip throwSound;
    engine::Ref<engine::AudioSource> myAudioSource;
    engine::Ref<engine::Object> player;  ///< Found by its tag when null.

    throwgrenade() { handle("throwstuff", &throwgrenade::throwstuff); }
    void throwstuff();

    /// A grenade that has not left the hand goes back to the inventory.
    void onDisable() override;

private:
    engine::Routine throwprojectile(float waitTime);

    bool inHand_ = false;
};

}  // namespace game

#pragma once

#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/scene/component.h"

namespace game {

/// What a designer sets for one animal.
struct AnimalModelMeta {
    std::string modelMetaId = "1_2_1";  ///< Species, type and behaviour ids, joined by "_".
    float walkSpeed = 14;               ///< Metres a second.
    float runSpeed = 22;
    float attackTime = 6;               ///< Seconds that a hunter holds its prey before that dies.
    float stopAtDistanceToPlayer = 23;  ///< Metres from which it attacks.
};

/// The values of an animal, and the roles that its ids give it.
class CommonAnimalModel : public engine::Component {
public:
    enum class State { idle, walking, running, attacking, eating, followingAnimal, dead };
    enum class Behaviour { simple, attackOnPlayer, bothAttacking, attackOnAnimalsOnly };

    static constexpr int markedId = 3;  ///< The `animalID` of a hunt's quarry.
    static constexpr int beastType = 1;

    AnimalModelMeta refModelMeta;
    float health = 100;
    std::vector<engine::AudioClip> deadClips;
    std::vector<engine::AudioClip> hitSound;
    std::vector<engine::AudioClip> attackSound;
    std::vector<engine::AudioClip> idleSound;
    int animalID = 1;  ///< Like the next two, taken from the record in the first frame.
    int typeId = 1;
    int behaviourId = 1;
    engine::Vec3 DestinationPos;  ///< Where it is going; set it to give the first walk.
    bool canFollowPlayer = true;
    bool canFollowAnimal = false;
    State animalState = State::idle;
    Behaviour animalBehaviour = Behaviour::simple;

    bool isMarked() const { return animalID == markedId; }
    /// Any other animal is prey.
    bool isBeast() const { return typeId == beastType; }
    bool isDead() const { return animalState == State::dead; }

    /// A malformed model id is an `Error`. An unknown behaviour id keeps the flags as they were
    /// set.
    void onStart() override;

protected:
    bool hasKnownBehaviour() const { return behaviourId >= 1 && behaviourId <= 4; }
    /// At the animal's place, if sound is on and there is a clip.
    void playOneOf(const std::vector<engine::AudioClip>& clips) const;
};

}  // namespace game

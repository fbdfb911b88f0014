/*
 * Splits an animal's model id into three numbers in the first frame, and derives from the third
 * its behaviour and the flags for whom it may follow.
 */
#include "game/enemies/animals/common_animal_model.h"

#include "game/core/point_sounds.h"
#include "game/enemies/model_id.h"

namespace game {

using namespace engine;

void CommonAnimalModel::onStart() {
    const std::array ids = splitModelId(refModelMeta.modelMetaId);
    animalID = ids[0];
    typeId = ids[1];
    behaviourId = ids[2];
    if (!hasKnownBehaviour()) return;

    using enum Behaviour;
    // Ids count from 1 and the enum from 0: "1_2_3" gives 3 - 1 = 2, `bothAttacking`, which sets
    // both flags.
    animalBehaviour = static_cast<Behaviour>(behaviourId - 1);
    canFollowPlayer = animalBehaviour == attackOnPlayer || animalBehaviour == bothAttacking;
    canFollowAnimal = animalBehaviour == attackOnAnimalsOnly || animalBehaviour == bothAttacking;
}

void CommonAnimalModel::playOneOf(const std::vector<AudioClip>& clips) const {
    playAnySoundAt(clips, position());
}

}  // namespace game

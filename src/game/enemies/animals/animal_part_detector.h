#pragma once

#include "game/enemies/animals/animal_controller.h"
#include "game/enemies/common_enemy_behaviour.h"

namespace game {

/// Beside the collider of an animal's body part; passes hits on with the part's name.
class AnimalPartDetector : public engine::Component {
public:
    std::string partName = bodyPart::body;
    engine::Ref<AnimalController> animalController;

    void ApplyDamage(float d) const { animalController->ApplyDamage(d, partName); }
};

}  // namespace game

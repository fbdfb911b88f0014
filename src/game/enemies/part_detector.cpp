/*
 * Forwards damage to the enemy's controller under this part's name. Enabling the part turns on its
 * sphere collider and lets physics move its body, where present.
 */
#include "game/enemies/part_detector.h"

#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/object.h"

namespace game {

using namespace engine;

void PartDetector::ApplyDamage(float d) {
    enemyController->ApplyDamage(d, partName);
}

void PartDetector::onEnable() {
    if (auto* sphere = object().get<SphereCollider>()) sphere->setEnabled(true);
    if (auto* body = object().get<Rigidbody>()) body->setKinematic(false);
}

}  // namespace game

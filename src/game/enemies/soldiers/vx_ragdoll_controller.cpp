/*
 * Holds the bodies below the character still from its creation, and hands them to physics and
 * gravity when EnableRagdoll() is called.
 */
#include "game/enemies/soldiers/vx_ragdoll_controller.h"

#include "engine/anim/ragdoll.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/object.h"
#include "game/enemies/part_detector.h"

namespace game {

using namespace engine;

void VxRagdollController::onCreate() {
    for (Rigidbody* body : object().getAllInChildren<Rigidbody>()) {
        // Bodies with a PartDetector keep the settings they came with here, but EnableRagdoll()
        // frees them as well.
        if (!body->object().get<PartDetector>()) body->setKinematic(true).useGravity = false;
    }
}

void VxRagdollController::EnableRagdoll() {
    goLimp(object());
    for (Rigidbody* body : object().getAllInChildren<Rigidbody>()) {
        body->setKinematic(false).useGravity = true;
    }
}

}  // namespace game

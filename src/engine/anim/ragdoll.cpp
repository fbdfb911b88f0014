/*
 * Switches a figure to physics in two walks over its tree, one for animating components and one
 * for joints.
 */
#include "engine/anim/ragdoll.h"

#include "engine/anim/animated.h"
#include "engine/physics/collider.h"
#include "engine/physics/joint.h"
#include "engine/scene/object.h"

namespace engine {

void goLimp(Object& figure) {
    for (Animated* animated : figure.getAllInChildren<Animated>()) animated->setEnabled(false);
    // A body whose object has no joint is left as it is.
    for (Joint* joint : figure.getAllInChildren<Joint>()) {
        joint->object().require<Collider>().setEnabled(true);
        joint->object().require<Rigidbody>().setKinematic(false).useGravity = true;
    }
}

}  // namespace engine

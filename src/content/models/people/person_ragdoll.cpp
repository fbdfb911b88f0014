/*
 * Prepares a person's bones for going limp: `segments` describes a capsule, a mass and joint
 * limits for each larger bone, and `addPersonRagdoll` puts them on the bone objects. These must
 * already hang under the root, so `addPersonModel` comes first.
 */
#include "content/models/people/human.h"
#include "content/models/people/person.h"
#include "engine/physics/collider.h"
#include "engine/physics/joint.h"
#include "engine/scene/object.h"

namespace content {

using namespace engine;

namespace {

/// An upright capsule on a bone.
struct Segment {
    human::Bone bone;
    float mass;    ///< Kilograms.
    float radius;  ///< Metres, like the two below.
    float bottom;  ///< From the bone's joint.
    float top;
    JointLimits limits;
};

std::vector<Segment> segments() {
    using namespace human;
    // Parents come before their children, so the body above exists when a joint is added. Masses
    // add up to 78 kg.
    std::vector<Segment> all{
        {hips, 14, 0.13f, -0.14f, 0.13f, JointLimits::ball(axis::up, 170, 170)},
        {chest, 22, 0.16f, 0.04f, 0.46f, JointLimits::ball(axis::up, 30, 25)},
        {head, 5, 0.11f, 0.02f, 0.27f, JointLimits::ball(axis::up, 40, 50)}};
    for (Bone arm : {leftArm, rightArm}) {
        all.push_back({arm, 3, 0.06f, -0.29f, 0, JointLimits::ball(-axis::up, 110, 70)});
    }
    for (Bone forearm : {leftForearm, rightForearm}) {
        // Hands and feet have no capsule of their own: this one runs to -0.35, past the wrist at
        // -0.26, and the shin's past the ankle. Elbows and knees bend opposite ways, hence the
        // opposite signs.
        all.push_back({forearm, 2.5f, 0.05f, -0.35f, 0, JointLimits::hinge(axis::right, -145, 0)});
    }
    // A thigh swings much further forward than back.
    const Vec3 midSwing = normalized(Vec3{0, -1, 0.7f});
    for (Bone thigh : {leftThigh, rightThigh}) {
        // The axis leans about 35 degrees forward from straight down, as tan 35 is roughly 0.7.
        all.push_back({thigh, 8, 0.085f, -0.42f, 0, JointLimits::ball(midSwing, 65, 30)});
    }
    for (Bone shin : {leftShin, rightShin}) {
        all.push_back({shin, 5, 0.07f, -0.5f, 0, JointLimits::hinge(axis::right, 0, 145)});
    }
    return all;
}

}  // namespace

void addPersonRagdoll(Object& root, Layer layer) {
    for (const auto& [bone, mass, radius, bottom, top, limits] : segments()) {
        Object& object = root.child(human::skeleton().bones[bone].name);
        object.setLayer(layer);
        // Until the figure goes limp the clips move the bones, so the bodies neither fall nor
        // collide.
        auto& body = object.add<Rigidbody>(mass).setKinematic(true);
        body.useGravity = false;
        body.swept = false;
        body.angularDrag = 1.5f;
        // Ends become length and middle: an arm from -0.29 to 0 is 0.29 long, centred at -0.145.
        object.add<CapsuleCollider>(radius, top - bottom, axis::up * (top + bottom) / 2.0f)
            .setEnabled(false);
        object.add<Joint>(limits);
    }
}

}  // namespace content

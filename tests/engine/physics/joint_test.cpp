/*
 * Hangs capsule limbs on joints and checks that the limits hold and that a shoved figure stays
 * whole and settles. Limbs are built kinematic, posed or left standing, and then set free. Joints
 * take their limits from the pose in which they were made, so the order of building, posing and
 * freeing matters.
 */
#include "engine/physics/joint.h"

#include "support/physics_test.h"

using namespace engine;

namespace {

class JointTest : public PhysicsTest {
protected:
    /// A kinematic limb that reaches `length` along y from its joint.
    static Object& limb(Object& parent, Vec3 at, float length, float mass, JointLimits limits) {
        Object& bone = parent.addChild("limb", at);
        // The limb's origin is its joint, so its local position should not change while the joint
        // holds. A negative length makes it hang down: the capsule takes the size, and its centre
        // keeps the sign.
        bone.add<CapsuleCollider>(0.07f, std::abs(length), axis::up * length / 2.0f);
        bone.add<Rigidbody>(mass).setKinematic(true);
        bone.add<Joint>(limits);
        return bone;
    }

    static Object& soldier(Vec3 place) {
        const JointLimits ball = JointLimits::ball(axis::up, 50, 20);
        const JointLimits knee = JointLimits::hinge(axis::right, 0, 120);
        Object& root = scene().create("soldier", place);
        Object& hips = limb(root, {0, 0.95f, 0}, 0.2f, 12, ball);
        Object& chest = limb(hips, {0, 0.2f, 0}, 0.35f, 18, ball);
        limb(chest, {0, 0.4f, 0}, 0.25f, 5, ball);
        for (float side : {-1.0f, 1.0f}) {
            // The inner call makes the upper part and the outer one hangs the lower part from its
            // end. Two lengths of 0.45 below hips at 0.95 leave the legs ending 0.05 above the
            // ground.
            limb(limb(hips, {side * 0.1f, 0, 0}, -0.45f, 8, ball), {0, -0.45f, 0}, -0.45f, 4, knee);
            limb(limb(chest, {side * 0.22f, 0.3f, 0}, -0.3f, 2, ball), {0, -0.3f, 0}, -0.3f, 2,
                 knee);
        }
        return root;
    }
};

TEST_F(JointTest, LimitsCountFromThePoseAtCreation) {
    Object& post = scene().create("post");
    post.add<Rigidbody>().setKinematic(true);
    Object& hinged = limb(post, {}, 1, 1, JointLimits::hinge(axis::right, -20, 60));
    Object& coned = limb(post, {5, 0, 0}, 1, 1, JointLimits::ball(axis::up, 35, 10));
    for (Object* bone : {&hinged, &coned}) {
        // Turned after the joint was made, so these 15 degrees use up part of the limit: the hinge
        // stops at 60 and not at 75. The tilt also decides which way the limb falls.
        bone->setLocalEuler({15, 0, 0});
        bone->require<Rigidbody>().setKinematic(false);
    }
    runSeconds(4);
    EXPECT_NEAR(hinged.eulerAngles().x, 60, 4);
    EXPECT_NEAR(angleBetween(coned.up(), axis::up), 35, 4);
    EXPECT_TRUE(isNear(coned.position(), {5, 0, 0}, 0.02f));
}

TEST_F(JointTest, ShovedRagdollHoldsTogetherAndComesToRest) {
    terrain();
    const std::function<void(Object&)> shoves[]{
        [](Object& root) {
            // This body sits on the root, above the hips. The list of bones is taken before the
            // shove, so it is not among them.
            Rigidbody& body = root.add<Rigidbody>();
            body.addForce({0, 0, -7000});
            body.addTorque({0, 0, -7000});
        },
        [](Object& root) {
            root.getInChildren<Rigidbody>()->addForce({0, 0, -7000});
        },
        [](Object& root) {
            for (Rigidbody* bone : root.getAllInChildren<Rigidbody>()) {
                bone->addExplosionForce(2000, {0, 0, 1}, 10, 2);
            }
        }};
    for (const auto& shove : shoves) {
        Object& root = soldier({});
        runFrames(2);
        const std::vector<Rigidbody*> bones = root.getAllInChildren<Rigidbody>();
        std::vector<Vec3> sockets;
        sockets.reserve(bones.size());
        for (Rigidbody* bone : bones) {
            // Notes where each joint sits in its parent, as the measure for any stretch later.
            sockets.push_back(bone->setKinematic(false).object().localPosition());
        }
        shove(root);
        float stretch = 0;
        for (int frame = 0; frame < 180; ++frame) {
            runFrames();
            // Starts at 1 because the hips hang from the root and not from another bone; they are
            // meant to travel, as the check on z below shows.
            for (std::size_t i = 1; i < bones.size(); ++i) {
                stretch =
                    std::max(stretch, distance(bones[i]->object().localPosition(), sockets[i]));
            }
        }
        EXPECT_LT(stretch, 0.12f);
        EXPECT_LT(bones[0]->position().z, -0.2f);
        for (Rigidbody* bone : bones) {
            // Lying on the ground: between -0.1 and 0.5, well below the 0.95 at which the hips
            // began.
            EXPECT_NEAR(bone->position().y, 0.2f, 0.3f);
            EXPECT_LT(length(bone->velocity()), 0.3f);
        }
        // Removes a limb from the middle of the loose figure and runs a frame, so that the joints
        // left behind have to cope without it.
        destroyNow(bones[1]->object());
        runFrames();
        destroyNow(root);
    }
}

}  // namespace

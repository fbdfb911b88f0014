/*
 * Checks people at two levels. The first test works on bare postures, computed from a stance
 * without a scene; the others build a whole person, drive its Animator with bools and triggers,
 * and read back state names and the positions of named children. Time passes only through
 * runFrames and runSeconds, so a parameter shows its effect after one of them.
 */
#include "content/models/people/human.h"
#include "content/models/people/person.h"
#include "content/models/people/soldier_stances.h"
#include "engine/anim/animator.h"
#include "engine/anim/ragdoll.h"
#include "engine/physics/collider.h"
#include "engine/scene/object.h"
#include "support/engine_test.h"

using namespace content;
using namespace engine;

namespace {

class ThrowLog : public Component {
public:
    // The name must match the animator's message letter for letter, or note would not run and no
    // release would be recorded.
    ThrowLog() { handle("ThrowGernade", &ThrowLog::note); }
    std::vector<Vec3> releases;

private:
    void note() { releases.push_back(object().child("Muzzle").position()); }
};

class PeopleTest : public EngineTest {
protected:
    static Object& add(Person person) {
        return build("Person", [person](Object& root) {
            addPersonModel(root, person);
            addPersonAnimator(root, person);
            addPersonRagdoll(root, Layer::standard);
        });
    }
};

}  // namespace

TEST(HumanPostures, BothHandsStayOnTheWeaponAndPlantedFeetStayPut) {
    using namespace human;
    for (Drill drill : {Drill::rifle, Drill::launcher}) {
        // Steps of 0.05 sample the whole cycle in about twenty postures; the three stances without
        // a phase are simply checked again.
        for (float phase = 0; phase < 1; phase += 0.05f) {
            for (const Stance& stance : {standing(drill), aiming(drill), crouching(drill),
                                         walking(drill, phase), running(drill, phase)}) {
                const Posture posture = postureOf(stance);
                // The fist is a point in the hand's space and the foregrip one in the weapon's.
                // Taken to a common space they must meet within 0.02.
                ASSERT_TRUE(isNear(posture.pose(leftHand).toWorld(fist),
                                   posture.pose(weapon).toWorld(stance.foregrip), 0.02f));
            }
        }
    }
    for (const auto& [gait, stanceOf] : {std::pair{walkGait, &walking}, {runGait, &running}}) {
        const auto spotOnGround = [&, gait = gait, stanceOf = stanceOf](float phase) {
            // The posture keeps the body in place, so the ground covered up to this phase is
            // added. A planted foot slides back by just that much, and the sum stays constant.
            return postureOf(stanceOf(Drill::rifle, phase)).pose(leftFoot).position +
                   axis::forward * gait.speed * gait.cycle * phase;
        };
        // Both phases lie within the contact: with a contact of 0.6 they would be 0.15 and 0.33 of
        // the cycle.
        EXPECT_TRUE(isNear(spotOnGround(0.25f * gait.contact), spotOnGround(0.55f * gait.contact)));
    }
}

TEST_F(PeopleTest, ASoldierRunsAimsFiresAndHides) {
    Object& soldier = add(Person::rifleman);
    auto& animator = soldier.require<Animator>();
    animator.setBool("canRun", true);
    animator.setTrigger("Hit");
    runFrames(3);
    EXPECT_EQ(animator.stateName(), "Run");
    // The flinch plays on layer 1, so the run on layer 0 goes on beneath it.
    EXPECT_EQ(animator.stateName(1), "Flinch");

    animator.setBool("canRun", false);
    animator.setTrigger("Fire");
    runSeconds(1);
    EXPECT_EQ(animator.stateName(), "Aim");
    EXPECT_TRUE(isNear(soldier.child("Muzzle").forward(), axis::forward, 0.03f));
    EXPECT_GT(soldier.child("HeadAnchor").position().y, personBoxSize.y + 0.1f);

    animator.setBool("canHide", true);
    runSeconds(0.5f);
    EXPECT_LT(soldier.child("HeadAnchor").position().y, 1.1f);
}

TEST_F(PeopleTest, AGrenadierReleasesOnceOverheadEvenIfToldToRun) {
    Object& soldier = add(Person::grenadier);
    const auto& log = soldier.add<ThrowLog>();
    soldier.require<Animator>().setTrigger("Fire");
    // The run is requested before any frame has passed since the trigger, so the throw has to
    // finish in spite of it, and must not repeat within the three seconds.
    soldier.require<Animator>().setBool("canRun", true);
    runSeconds(3);
    ASSERT_EQ(log.releases.size(), 1u);
    EXPECT_GT(log.releases[0].y, 1.6f);
}

TEST_F(PeopleTest, ARagdollIsUntouchableUntilItFallsAndThenLiesWholeOnTheGround) {
    build("Ground", [](Object& root) {
        // The box is 1 tall and centred at -0.5, which puts its top at height 0.
        root.add<BoxCollider>(Vec3{20, 1, 20}, Vec3{0, -0.5f, 0});
    });
    Object& soldier = add(Person::rifleman);
    soldier.require<Animator>().setBool("canRun", true);
    runSeconds(0.5f);
    for (Collider* collider : soldier.getAllInChildren<Collider>())
        EXPECT_FALSE(collider->running());

    goLimp(soldier);
    runSeconds(3);
    // Relies on the bones from chest to rightFoot being numbered without gaps.
    for (int bone = human::chest; bone <= human::rightFoot; ++bone) {
        const Object& object = soldier.child(human::skeleton().bones[bone].name);
        // An unchanged offset from the parent shows that the joint held and the body did not come
        // apart.
        EXPECT_TRUE(isNear(object.localPosition(), human::skeleton().offset(bone), 0.05f))
            << object.name;
        EXPECT_NEAR(object.position().y, 0.25f, 0.3f) << object.name;
    }
}

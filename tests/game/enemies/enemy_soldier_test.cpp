/*
 * Places soldiers in front of a player at the origin and checks how they are set up, hit, killed
 * and moved, and how their fire arrives. Most tests raise the alarm with AlertEnemies and then let
 * a measured time pass, so the waits follow from the speeds, burst lengths and delays given to
 * soldierAt. What a soldier does is read from his state, his animation clip and his position, and
 * what his fire does from the player's health. The last test covers an older kind of soldier with
 * its own class.
 */
#include "content/templates/soldiers.h"
#include "engine/anim/animator.h"
#include "engine/physics/physics.h"
#include "engine/ui/world_bar.h"
#include "game/core/event_manager.h"
#include "game/core/layers.h"
#include "game/enemies/alert_script.h"
#include "game/enemies/enemy_model_meta.h"
#include "game/enemies/part_detector.h"
#include "game/enemies/soldiers/enemy_behavior.h"
#include "support/battle_test.h"

using namespace engine;
using namespace game;

namespace {

using Behaviour = EnemyModel::Behaviour;
using State = EnemyModel::State;

class SoldierTest : public BattleTest {
protected:
    // Takes a plain Component so that it serves EnemySoldier and EnemyBehavior alike.
    static std::string clipOf(const Component& soldier) {
        return soldier.object().require<Animator>().stateName();
    }

    /// The part that a level shot from the player's side strikes, or "" for a miss.
    static std::string partAt(Vec3 point) {
        // The ray starts 5 units in front of the point and runs for 9, so it ends 4 units behind
        // it. A hit on something without a PartDetector counts as a miss too.
        const auto hit =
            physics().raycast(point - axis::forward * 5.0f, axis::forward, 9, mask::playerShots);
        const auto* part = hit ? hit->collider->object().get<PartDetector>() : nullptr;
        return part ? part->partName : "";
    }

    static Vec3 headOf(const EnemySoldier& soldier) {
        return soldier.object().child("HeadAnchor").position();
    }
};

TEST_F(SoldierTest, AModelIdGivesTheBehaviourAndMustBeThreeNumbers) {
    // A last number of 9 reads as idle on a soldier already placed, but as stopAndFireOnAlert
    // straight after setModelFromParams below.
    EnemySoldier& soldier = soldierAt({0, 0, 20}, {.modelId = "1_1_9"});
    EXPECT_EQ(soldier.enemyBehaviour, Behaviour::idle);

    EnemyModelMeta meta;
    for (auto [id, behaviour] : {std::pair{"2_3_9", Behaviour::stopAndFireOnAlert},
                                 {"2_3_12", Behaviour::idle},
                                 {"2_3_6", Behaviour::moving}}) {
        meta.modelMetaId = id;
        soldier.setModelFromParams(&meta);
        // The middle number of the id becomes the type.
        EXPECT_EQ(soldier.typeId, 3);
        EXPECT_EQ(soldier.enemyBehaviour, behaviour) << id;
    }
    // One id is a number short, one holds a letter, and one ends in a number that is too large.
    for (const char* id : {"2_3", "2_x_1", "2_3_70000"}) {
        meta.modelMetaId = id;
        EXPECT_THROW(soldier.setModelFromParams(&meta), Error) << id;
    }
}

TEST_F(SoldierTest, AHeadHitDeals110AndMakesAnyLaterKillAHeadShot) {
    EnemySoldier& soldier = soldierAt({0, 0, 20}, {.health = 150});
    // The 5 points passed in do not matter for the head: 150 less 110 leaves 40. The bar then
    // shows 40 of 100, not of the 150 he started with.
    soldier.ApplyDamage(5, bodyPart::head);
    EXPECT_EQ(soldier.health, 40);
    EXPECT_FLOAT_EQ(soldier.healthSlider->value(), 0.4f);
    runSeconds(1);
    // The second hit starts the bar's time again: it still runs 1 second later, although 2 have
    // passed since the first hit, and has stopped after 1.5.
    soldier.ApplyDamage(1);
    runSeconds(1);
    EXPECT_TRUE(soldier.healthSlider->running());
    runSeconds(0.5f);
    EXPECT_FALSE(soldier.healthSlider->running());

    // Takes exactly the 39 points left. The 200 that follow strike a dead man and must not count
    // as a second kill.
    soldier.ApplyDamage(39);
    soldier.ApplyDamage(200);
    EXPECT_FALSE(soldier.marker->active());
    runSeconds(0.2f);
    // The kill is reported with a delay, after 0.2 seconds and before 1.2.
    EXPECT_EQ(kills(), 0);
    runSeconds(1);
    EXPECT_EQ(kills(), 1);
    EXPECT_EQ(level().totalHeadShots, 1);
}

TEST_F(SoldierTest, TheDeadFallBackwardsStopNoShotsAndAreGoneAfterFourSeconds) {
    // A Ref is kept because the soldier is destroyed before the test ends, and the last check asks
    // whether he is gone.
    const Ref<EnemySoldier> soldier = soldierAt({0, 0, 20});
    runSeconds(0.5f);
    soldier->ApplyDamage(100);
    runSeconds(3);
    // The head lies just above the ground and farther from the player than the 20 units at which
    // he stood, so he fell away from the shot.
    EXPECT_LT(headOf(*soldier).y, 0.5f);
    EXPECT_GT(headOf(*soldier).y, 0);
    EXPECT_GT(headOf(*soldier).z, 20.3f);
    EXPECT_LT(headOf(*soldier).z, 24);
    EXPECT_EQ(partAt(headOf(*soldier)), "");
    runSeconds(1.1f);
    EXPECT_FALSE(soldier);
}

TEST_F(SoldierTest, HeadAndBodyCanBeHitStandingAndCrouched) {
    EnemySoldier& soldier = soldierAt({0, 0, 20}, {.damage = 0, .delayTime = 4});
    const auto expectBothParts = [&] {
        EXPECT_EQ(partAt(headOf(soldier)), bodyPart::head);
        EXPECT_EQ(partAt(headOf(soldier) - axis::up * 0.35f), bodyPart::body);
    };
    runSeconds(0.2f);
    expectBothParts();
    level().AlertEnemies();
    runSeconds(1);
    ASSERT_EQ(soldier.enemyState, State::firing);
    expectBothParts();
    // He is now 3.5 seconds past the alarm and crouches. A shot at a height of 1.35 then passes
    // over him, and strikes his body again once he is up.
    runSeconds(2.5f);
    ASSERT_EQ(clipOf(soldier), "Hide");
    expectBothParts();
    EXPECT_EQ(partAt({0, 1.35f, 20}), "");
    runSeconds(1);
    EXPECT_EQ(partAt({0, 1.35f, 20}), bodyPart::body) << "he is up again for his next phase";
}

TEST_F(SoldierTest, EveryBulletHitsAPlayerWhoStandsStillInTheOpen) {
    level().AlertEnemies();
    for (float range : {5, 15, 25, 35, 45}) {
        level().playerHealth = 100;
        // The direction turns by 7 degrees for each unit of range, from 35 degrees at 5 units to
        // 315 at 45, so the aim is tried from all round the player.
        const Ref<EnemySoldier> soldier =
            soldierAt(euler(0, 7 * range, 0) * axis::forward * range, {.attackTime = 4,
                                                                       .modelId = "1_1_2",
                                                                       .bulletBurst = 2,
                                                                       .fireRate = 0.5f,
                                                                       .delayTime = 4});
        // Five bursts have begun, and the next has not.
        runSeconds(2.95f);
        // Removing the soldier prevents a sixth burst, while the bullets already in the air get
        // 1.2 seconds to arrive.
        destroy(soldier->object());
        runSeconds(1.2f);
        // Five bursts of 2 bullets at 1 point each take 10.
        EXPECT_EQ(level().playerHealth, 90) << range << " m";
    }
}

TEST_F(SoldierTest, ABurstMissesAPlayerWhoStepsAside) {
    level().AlertEnemies();
    soldierAt({0, 0, 30}, {.modelId = "1_1_2", .delayTime = 4});
    // The player has to move after the bullet has left, since the test is that it flies to where
    // he stood.
    ASSERT_TRUE(runUntil([] { return countNamed("Enemy_bullet_Pool") > 0; }, 2));
    currentRig()->translate({1, 0, 0});
    runSeconds(1.5f);
    EXPECT_EQ(level().playerHealth, 100);
}

TEST_F(SoldierTest, RocketsAndGrenadesReachThePlayerOnce) {
    level().AlertEnemies();
    for (const char* id : {"1_4_1", "1_5_1"}) {
        for (float range : {12, 25, 40}) {
            level().playerHealth = 100;
            EnemySoldier& soldier = soldierAt(
                {0, 0, range}, {.modelId = id, .bulletBurst = 1, .damage = 12, .delayTime = 4});
            // Long enough for one launch; the soldier is then removed so that no second one
            // follows, and what he launched flies on without him.
            runSeconds(1.5f);
            destroy(soldier.object());
            runSeconds(2.6f);
            // One strike of 12 leaves 88, and a second would leave 76.
            EXPECT_EQ(level().playerHealth, 88) << id << " at " << range << " m";
        }
    }
}

TEST_F(SoldierTest, AGrenadeArcsAndLiesByThePlayerBeforeItGoesOff) {
    level().AlertEnemies();
    soldierAt({0, 0, 25}, {.modelId = "1_5_1", .delayTime = 4});
    ASSERT_TRUE(runUntil([] { return isShown("EnemyGrenade"); }, 2));
    const Ref<Object> grenade = scene().findByName("EnemyGrenade");
    // The grenade is more than 3 units high after 0.7 seconds, and after 2.7 it lies on the ground
    // near the player and has not yet gone off.
    runSeconds(0.7f);
    EXPECT_GT(grenade->position().y, 3);
    runSeconds(2);
    EXPECT_LT(grenade->position().y, 0.4f);
    EXPECT_LT(length(grenade->position()), 2.5f);
}

TEST_F(SoldierTest, APathSoldierPassesHisStopsUntilTheAlarm) {
    Path& path = pathThrough({{0, 0, 20}, {1, 0, 20}, {6, 0, 20}, {9, 0, 20}});
    EnemySoldier& soldier =
        soldierAt({0, 0, 20}, {.path = path, .speed = 4, .stopPoint = {1, 2}, .modelId = "1_1_3"});
    runSeconds(1);
    EXPECT_EQ(soldier.position().x, 0) << "he waits to be told";
    soldier.StartWalking();
    // By now he is at about x = 2, past his first stop, so before the alarm a stop does not hold
    // him.
    runSeconds(2);
    EXPECT_NEAR(soldier.position().x, 2, 0.1f);
    EXPECT_EQ(clipOf(soldier), "Walk");

    level().AlertEnemies();
    // The next stop is 4 units away, which takes 1 second at speed 4. He must halt there and not
    // run on to the end at x = 9.
    runSeconds(1.6f);
    EXPECT_EQ(soldier.enemyState, State::firing);
    EXPECT_NEAR(soldier.position().x, 6, 0.01f);
    EXPECT_LT(angleBetween(soldier.forward(), -soldier.position()), 3);
}

// All six soldiers share one path and stop at x = 2. When their first fire phase is over, only
// number 4 goes on to the end at x = 5, and only 3 and 5 are firing again.
TEST_F(SoldierTest, EachPathBehaviourEndsItsFirePhaseInItsOwnWay) {
    struct Case {
        int id;
        Behaviour becomes;
        float endsAtX;
        bool firesAgain;
    };
    const std::vector<Case> cases{{3, Behaviour::idle, 2, true},
                                  {4, Behaviour::moveFireMove, 5, false},
                                  {5, Behaviour::idleAndContinuousFire, 2, true},
                                  {6, Behaviour::moving, 2, false},
                                  {7, Behaviour::fireAndHideLeft, 2, false},
                                  {8, Behaviour::fireAndHideRight, 2, false}};
    // The alarm comes first, so the soldiers set off as soon as they are placed.
    level().AlertEnemies();
    Path& path = pathThrough({{0, 0, 20}, {2, 0, 20}, {5, 0, 20}});
    std::vector<EnemySoldier*> soldiers;
    soldiers.reserve(cases.size());
    for (const Case& each : cases) {
        soldiers.push_back(&soldierAt({0, 0, 20}, {.path = path,
                                                   .speed = 4,
                                                   .stopPoint = {1},
                                                   .modelId = fmt::format("1_1_{}", each.id),
                                                   .damage = 0,
                                                   .delayTime = 9}));
    }
    runSeconds(5.4f);
    for (std::size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(cases[i].id);
        EXPECT_EQ(soldiers[i]->enemyBehaviour, cases[i].becomes);
        EXPECT_NEAR(soldiers[i]->position().x, cases[i].endsAtX, 0.01f);
        EXPECT_EQ(soldiers[i]->enemyState == State::firing, cases[i].firesAgain);
        EXPECT_NE(clipOf(*soldiers[i]), "Run") << "on the spot";
    }
}

TEST_F(SoldierTest, OneWhoArrivedBeforeTheAlarmSetsOffAtIt) {
    Path& path = pathThrough({{0, 0, 20}, {4, 0, 20}});
    EnemySoldier& soldier = soldierAt({0, 0, 20}, {.path = path, .speed = 4, .modelId = "1_1_4"});
    runFrames(2);
    // The alarm is raised here by the player walking into a trigger, after the soldier has had two
    // frames in which to arrive at his starting point.
    Object& tripwire = scene().create("Tripwire", {0, 1, 3});
    tripwire.add<BoxCollider>().setTrigger(true);
    tripwire.add<AlertScript>();
    currentRig()->translate({0, 0, 3});
    // The 4 units take 1 second at speed 4, and the rest is margin.
    runSeconds(1.5f);
    EXPECT_NEAR(soldier.position().x, 4, 0.01f);
}

TEST_F(SoldierTest, FireStopsAtAGameOverAndGrowsStrongerWithTime) {
    level().AlertEnemies();
    EnemySoldier& soldier = soldierAt({0, 0, 10}, {.modelId = "1_1_2", .delayTime = 5});
    level().isGameOver = true;
    // Long enough for several bursts, none of which may hurt while the game is over.
    runSeconds(14.5f);
    EXPECT_EQ(level().playerHealth, 100);

    level().isGameOver = false;
    hub().eventManager->GameRetried();
    runSeconds(2);
    // His damage has grown from 1 to 1.2 by now, and three bullets of that strength leave 96.4.
    EXPECT_FLOAT_EQ(soldier.damage, 1.2f);
    EXPECT_NEAR(level().playerHealth, 100 - 3 * 1.2f, 0.01f);
}

TEST_F(SoldierTest, TheOlderSoldierOnlyMimesHisFireAndReportsOneDeath) {
    Object& made = spawn(content::olderSoldier(), {0, 0, 20});
    // The single path point is 40 units away, so he is still on his way when the alarm stops him
    // near x = 3.
    made.require<PathFollower>().path = pathThrough({{40, 0, 20}});
    auto& soldier = made.require<EnemyBehavior>();
    soldier.fireAndStop = true;
    runSeconds(1.5f);
    EXPECT_EQ(clipOf(soldier), "Walk");

    level().AlertEnemies();
    runSeconds(0.8f);
    EXPECT_EQ(clipOf(soldier), "Fire");
    runSeconds(5.5f);
    EXPECT_EQ(clipOf(soldier), "Hide");
    // The collider shrinks with the crouch, so shots above him miss.
    EXPECT_FLOAT_EQ(made.require<BoxCollider>().size().y, 0.96f);
    EXPECT_NEAR(soldier.position().x, 3, 0.2f);
    // He has played his firing clip by now, and the player has lost nothing.
    EXPECT_EQ(level().playerHealth, 100);

    // Called twice on purpose: the second call must not add another kill.
    soldier.canDie();
    soldier.canDie();
    EXPECT_EQ(kills(), 1);
}

}  // namespace

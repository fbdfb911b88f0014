/*
 * Spawns props in a running level, works on them with keys, shots or direct damage, and then
 * checks what is left of them and of whoever stood near. Each test starts its level with playWith
 * before it places anything. The run and press calls carry the level forward, so the times given
 * to them are part of what a test checks. Objects that may be destroyed are held by Ref, which
 * turns false once its target is gone.
 */
#include "engine/nav/nav_mesh.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/resources.h"
#include "game/hud/pop_up_points.h"
#include "game/weapons/hits.h"
#include "game/world/appearances.h"
#include "game/world/breakables.h"
#include "game/world/creeper.h"
#include "game/world/demolition.h"
#include "support/kit_test.h"

namespace {

using namespace engine;
using namespace game;

class PropsTest : public KitTest {
protected:
    // The turn is in degrees about the y axis. The creature test passes 0 in place of the default
    // half turn, to have its subject face the other way.
    static Object& place(const std::string& name, Vec3 position, float turn = 180) {
        return spawn(resources().load<Template>("Props/" + name), position, euler(0, turn, 0));
    }

    // Aims again before every shot and lets 0.4 s pass after it, so four shots take at least 1.6 s
    // of game time.
    void shoot(Vec3 point, int shots) {
        for (int i = 0; i < shots; ++i) {
            aimAt(point);
            press(Key::mouseLeft);
            runSeconds(0.4f);
        }
    }

    // Reads the location in play now, so a count has to be checked before the mission moves on to
    // the next location.
    static int objectivesDone() {
        return level().missionLocationProgress.getCurrentLocation().specialObjectiveTask;
    }
};

TEST_F(PropsTest, AShotDrumSetsOffItsNeighboursAndKillsWhoStandsByThem) {
    playWith({}, R"({"rig": 0, "locations": [{"name": "Yard", "start": {"at": [0, 0]},
        "soldiers": [{"spawns": [{"unit": "rifleman", "does": "idle", "at": [12, 10], "damage": 0},
                                 {"unit": "rifleman", "does": "idle", "at": [30, 10], "damage": 0}]}]}]})");
    // The drums stand 4.5 apart, near enough for one to set off the next, while the one at x = -8
    // is 8 from the first and must survive. The soldier at x = 12 is 12 from the drum that is shot
    // but 3 from the last, so his death shows that the blast travelled along the row. The one at x
    // = 30 stays alive.
    const std::vector<Ref<Object>> row{place("Drum", {0, 0, 10}), place("Drum", {4.5f, 0, 10}),
                                       place("Drum", {9, 0, 10}), place("Crate", {9, 0, 13})};
    const Ref<Object> apart = place("Drum", {-8, 0, 10});

    shoot({0, 0.5f, 10}, 1);
    EXPECT_TRUE(row.front());
    // One shot must leave the drum whole and the second sets it off. The 1.5 s give the rest of
    // the row time to follow.
    shoot({0, 0.5f, 10}, 1);
    runSeconds(1.5f);

    for (const Ref<Object>& prop : row) EXPECT_FALSE(prop);
    EXPECT_TRUE(apart);
    EXPECT_EQ(livingSoldiers().size(), 1u);
}

TEST_F(PropsTest, ShotsBreakWhatIsBreakableAndLeaveItsRemains) {
    playWith({{0, 30, 0}});
    struct Case {
        const char* prop;
        Vec3 weakSpot;
        const char* remains;
    };
    float x = -6;
    for (const auto& [prop, weakSpot, remains] :
         {Case{"Crate", {0, 0.5f, 0}, "Boards"}, Case{"Lamp", {0, 2.45f, -0.55f}, "BrokenLantern"},
          Case{"GasBottle", {0, 0.5f, 0}, "BurstShell"}}) {
        // x grows before it is used, so the props stand at -3, 0 and 3. The weak spot is added as
        // it is, without the prop's half turn: the lamp's -0.55 lies on the side of smaller z.
        const Vec3 spot{x += 3, 0, 4};
        const Ref<Breakable> breakable = place(prop, spot).getInChildren<Breakable>();
        shoot(spot + weakSpot, 4);
        EXPECT_FALSE(breakable) << prop;
        EXPECT_TRUE(isShown(remains)) << prop;
    }
}

TEST_F(PropsTest, AnObjectiveCountsOnceAndOnlyInItsOwnLocation) {
    const auto location = [](const char* objective, int x) {
        return fmt::format(R"({{"name": "Depot", "start": {{"at": [0, 0]}}, "objectives": 1,
            "objects": [{{"template": "Props/{}", "at": [{}, 12]}}],
            "soldiers": [{{"spawns": [{{"unit": "rifleman", "does": "idle", "at": [{}, 16], "damage": 0}}]}}]}})",
                           objective, x, x);
    };
    playWith({{0, 99, 0}}, fmt::format(R"({{"rig": 0, "locations": [{}, {}]}})",
                                       location("FuelStore", -12), location("RadioMast", 12)));
    const std::vector<Demolition*> objectives = scene().findAll<Demolition>();
    ASSERT_EQ(objectives.size(), 2u);
    // Relies on findAll giving the objectives in the order of their locations, the store of the
    // first and then the mast of the second.
    Demolition& store = *objectives[0];
    Demolition& mast = *objectives[1];

    // The first location is in play, so 9999 points dealt to the mast, through its hull and then
    // directly, must not count.
    damageObstacle(mast.hull->object(), 9999);
    mast.object().require<SpecialTaskObject>().ApplyDamage(9999);
    EXPECT_FALSE(mast.isWanted());
    EXPECT_EQ(objectivesDone(), 0);

    // The cap of 20 shots ends the loop if the store never gives way. The 100 points after it fall
    // on an objective already done, and the count must stay at 1.
    for (int shots = 0; store.isWanted() && shots < 20; ++shots) shoot({-12, 1.5f, 12}, 1);
    store.object().require<SpecialTaskObject>().ApplyDamage(100);
    EXPECT_EQ(objectivesDone(), 1);
    runSeconds(5);
    EXPECT_FALSE(store.hull);
    EXPECT_TRUE(store.wreck->active());

    // With the store gone the mast is wanted, and the same 9999 points that counted for nothing
    // before now complete the level.
    ASSERT_TRUE(mast.isWanted());
    mast.object().require<SpecialTaskObject>().ApplyDamage(9999);
    runSeconds(2);
    EXPECT_FALSE(mast.hull);
    EXPECT_TRUE(level().isGameCompleted);
}

TEST_F(PropsTest, EachPressAtADoorTurnsItsLeafAround) {
    playWith({});
    const Object& leaf = place("Door", {0, 0, 4}).child("Leaf");
    // Pressed four units away from the door, the key leaves the leaf in place, and the walk ends
    // in front of it.
    press(Key::e);
    press(Key::w, 1.5f);
    EXPECT_EQ(leaf.localPosition().x, 0);
    EXPECT_LT(rig().position().z, 4);

    // Frames hold one physics step or two, by turns.
    for (int presses = 1; presses <= 5; ++presses) {
        press(Key::e);
        // Each wait is one frame longer than the last, so the presses fall at different places in
        // that rhythm.
        runSeconds(1 + presses * frameLength);
        EXPECT_EQ(leaf.localPosition().x > 1, presses % 2 == 1);
    }
    // Five presses leave the door open, so the same walk that stopped short of 4 now gets past 6.
    press(Key::w, 1.5f);
    EXPECT_GT(rig().position().z, 6);
    EXPECT_FALSE(isShown("Action"));
}

TEST_F(PropsTest, TheLadderLeadsOntoItsPlatform) {
    playWith({});
    place("Ladder", {0, 0, 2});
    hold(Key::w);
    runSeconds(0.5f);
    press(Key::space);
    // W stays held until the rig is over the platform, and is let go before the height is read, so
    // that the rig has a second to settle.
    runUntil([&] { return rig().position().z >= 2.6f; }, 7);
    release(Key::w);
    runSeconds(1);
    EXPECT_NEAR(rig().position().y, 3.2f, 0.2f);
}

TEST_F(PropsTest, TheSawDealsItsDamageEachSecond) {
    playWith({});
    place("Saw", {0, 0, 8});
    Object& box = place("Crate", {0, 0.5f, 8});
    runSeconds(2);
    // Two seconds at 25 points each leave 50 of 100. The tolerance of 2 is far below one second's
    // damage, so a hit too many or too few fails.
    EXPECT_NEAR(box.require<crate>().hitpoints, 100 - 2 * 25, 2);
}

TEST_F(PropsTest, TheCreatureStingsOnlyWhomItSeesAndDiesOfBlows) {
    playWith({});
    scene().create("Navigation").add<NavMesh>(Bounds{{-12, -2, -12}, {12, 4, 12}});
    const Ref<creeper> beast = place("Creature", {0, 0, 7}, 0).require<creeper>();
    // Without wandering, the creature keeps its place and its back to the player until lookAt
    // turns it to the origin.
    beast->wanderRadius = 0;
    const float unhurt = body().hitpoints;
    runSeconds(3);
    EXPECT_NEAR(beast->position().z, 7, 0.5f);

    beast->object().lookAt({});
    runUntil([&] { return body().hitpoints != unhurt; }, 7);
    EXPECT_NEAR(body().hitpoints, unhurt - 50, 1);

    aimAt(beast->position() + axis::up);
    for (int blows = 0; blows < 2; ++blows) {
        // Checked before each blow, so the first must leave the creature alive and the second must
        // kill it.
        EXPECT_TRUE(beast);
        press(Key::v);
        runSeconds(1.5f);
    }
    EXPECT_FALSE(beast);
    EXPECT_TRUE(isShown("Carcass"));
}

TEST_F(PropsTest, UnseenGatesAnswerAPlayerWhoWalksThroughThem) {
    playWith({});
    place("Tripwire", {0, 0, 3});
    auto* checkpoint = place("Checkpoint", {0, 0, 3}).getInChildren<PopUpPoints>();
    runSeconds(0.5f);
    EXPECT_FALSE(level().canAlert);
    EXPECT_FALSE(checkpoint->isCrossed);
    press(Key::w, 1.5f);
    EXPECT_TRUE(level().canAlert);
    EXPECT_TRUE(checkpoint->isCrossed);
}

TEST_F(PropsTest, ASpawnerWaitsWhileThereAreEnoughEnemies) {
    playWith({});
    int made = 0;
    auto& spawner = scene().create("Spawner").add<Spawner>();
    spawner.ObjectSpawn = {"Foe", [&](Object& root) {
                               root.tag = tag::enemy;
                               ++made;
                           }};
    spawner.TimeSpawn = 1;
    // Leaves room for two more enemies than the level already has. The second Foe fills it, so no
    // third comes in the following seconds although TimeSpawn is 1. Destroying one makes room, and
    // the next appears within 0.2 s.
    spawner.ObjectCount = static_cast<float>(scene().findAllByTag(tag::enemy).size() + 2);
    runSeconds(0.5f);
    EXPECT_EQ(made, 1);
    runSeconds(3);
    EXPECT_EQ(made, 2);
    destroy(*scene().findByName("Foe"));
    runSeconds(0.2f);
    EXPECT_EQ(made, 3);
}

}  // namespace

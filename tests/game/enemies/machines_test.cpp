/*
 * Plays short levels against vehicles, gun emplacements, a spotter and the player's own air
 * strikes, and checks when they fire, what harm they take and what they report to the level. A
 * test describes its machines in a JSON fragment or fills in the wave data by hand, fetches the
 * machine from the running scene and then lets game time pass. countShotsOf names the object whose
 * shots shotsIn then counts. shotsIn lets that much time go by itself, so successive calls measure
 * windows that follow on from one another.
 */
#include <set>

#include "engine/ui/world_bar.h"
#include "game/economy/store_manager.h"
#include "game/enemies/machines/heli_ai.h"
#include "game/enemies/machines/vx_fixed_gunner_weapon_controller.h"
#include "game/level/level_organiser.h"
#include "support/machine_test.h"

using namespace engine;
using namespace game;

namespace {

using Gunner = VxFixedGunnerWeaponController;

class MachinesTest : public MachineTest {
protected:
    static const SingleLocationTask& progress() {
        return level().missionLocationProgress.getCurrentLocation();
    }

    // Loses the level and continues it. The hit is ten times a full health of 100, so it ends the
    // game at once, and the two quiet seconds prove that the machine stops firing at a fallen
    // player. A test has to call countShotsOf first.
    void loseAndContinue() {
        level().SetPlayersHealth(1000);
        runSeconds(0.3f);
        EXPECT_EQ(shotsIn(2), 0);
        level().retryGame(2);
    }
};

TEST_F(MachinesTest, VehiclesSmokeAsTheyWeakenAndReportOneKillEach) {
    for (const std::string unit : {"tank", "helicopter", "armouredCar"}) {
        SCOPED_TRACE(unit);
        playLevel(levelWith(1, vehicle(R"("unit": ")" + unit +
                                       R"(", "does": "idle", "at": [0, 40], "health": 400)")));
        const Ref<DestructionVehicle> target = theVehicle();
        // The armoured car is the one unit here that is expected not to smoke, so the checks below
        // compare with this flag instead of true.
        const bool smokes = unit != "armouredCar";

        // From 400 health this leaves 300, a share of 0.75. The next hit leaves 250, or 0.625,
        // where the centre smokes, and the one after it 200, or 0.5, where both sides do.
        target->ApplyDamage(100);
        EXPECT_FLOAT_EQ(target->healthSlider->value(), 0.75f);
        EXPECT_FALSE(target->centerEffect->active());
        target->ApplyDamage(50);
        EXPECT_EQ(target->centerEffect->active(), smokes);
        EXPECT_FALSE(target->leftEffect->active());
        target->ApplyDamage(50);
        EXPECT_EQ(target->leftEffect->active() && target->rightEffect->active(), smokes);

        // The first of these hits takes the last 200 health and the second strikes a wreck. The
        // kill must still be counted once, in the third place of the list.
        target->ApplyDamage(200);
        target->ApplyDamage(200);
        EXPECT_EQ(progress().listOfTask, (std::array{0, 0, 1, 0}));
        countShotsOf(target->object());
        // A wreck must stay silent even when the alert reaches it.
        level().AlertEnemies();
        EXPECT_EQ(shotsIn(5.1f), 0);
        // The reference turns false once the vehicle is destroyed, so this stops the test before
        // the next line would use a vehicle that is gone.
        ASSERT_TRUE(target);
        EXPECT_NEAR(target->position().y, 1, 3);  // It has neither sunk nor flown away.
        // The wreck lies for more than 5.1 seconds and is gone by 5.5.
        runSeconds(0.4f);
        EXPECT_FALSE(target);
    }
}

TEST_F(MachinesTest, ATankDrivesToItsStopAndTurnsItsLevelTurretOnThePlayer) {
    playLevel(
        levelWith(1, vehicle(R"("unit": "tank", "does": "moveAndHide", "at": [40, 30], "speed": 10,
        "path": [[30, 30], [-30, 30]], "stops": [1])")));
    level().AlertEnemies();
    // The halt at (30, 30) is 10 m from the start, so at speed 10 four seconds are ample, and a
    // tank that failed to stop would be well on its way to (-30, 30).
    runSeconds(4);
    EXPECT_TRUE(isNear(theVehicle().position(), {30, 0, 30}, 0.1f));
    EXPECT_EQ(theVehicle().behaviourId, 1);
    // Seen from (30, 30) the middle of the level lies along (-1, 0, -1). The direction has no
    // height, so a turret that tips up or down by 3 degrees fails as well.
    EXPECT_LT(angleBetween(theVehicle().object().child("Turret").forward(), Vec3{-1, 0, -1}), 3);
}

TEST_F(MachinesTest, AVehicleFiresAfterItsDelayWithinRangeAndAgainAfterAContinue) {
    playLevel(
        levelWith(1, vehicle(R"("unit": "tank", "does": "idle", "at": [0, 20], "delayTime": 3)")));
    countShotsOf(theVehicle().object());
    // Four seconds are longer than the delay of 3, so it is the missing alert that keeps the tank
    // quiet.
    EXPECT_EQ(shotsIn(4), 0);
    level().AlertEnemies();
    EXPECT_EQ(shotsIn(2.9f), 0);
    EXPECT_EQ(shotsIn(1), 5);
    EXPECT_LT(level().playerHealth, 100);

    loseAndContinue();
    // The delay starts afresh after a continue: 3.9 seconds hold the same five shots as the 2.9
    // and the 1 above together.
    EXPECT_EQ(shotsIn(3.9f), 5);
    theVehicle().object().setPosition({150, 0, 163});  // 221 m away.
    EXPECT_EQ(shotsIn(5), 0);
}

TEST_F(MachinesTest, TankWavesComeOneByOneAtPointsOfTheirOwn) {
    playLevel(levelWith(1));
    LevelOrganiser& organiser = *level().currentLevelMeta;
    SingleLocationWaveMeta& location = organiser.locationWavesMeta.locationsMeta.front();
    EnemyLevelMeta& tanks = location.tankParams;
    for (float x : {-20.0f, 0.0f, 20.0f}) {
        tanks.wavesMeta.push_back({.enemyTransform = scene().create("Point", {x, 0, 60}),
                                   .modelId = "3_1_7",
                                   .health = 100});
    }
    // Both waves are due at a count of 0, so no kill is needed and each call of
    // ManageAndGenerateWaves brings the next one: three tanks, then one.
    tanks.waveGenerationAtCount = {0, 0};
    tanks.enemiesCountInWave = {3, 1};
    // Sets the number of tanks to 4, the sum of both waves, and adds the same 4 to the total of
    // the location.
    location.totalCount += tanks.enemiesCount = 4;
    location.InitFillIndexes();

    organiser.ManageAndGenerateWaves();
    // The tanks of a wave arrive one after another: one is there after 0.2 seconds, all three
    // after 1.4.
    runSeconds(0.2f);
    EXPECT_EQ(countNamed("Tank"), 1);
    runSeconds(1.2f);
    // A set drops equal values, so three entries mean that no two tanks share a point.
    std::set<float> places;
    for (auto* tank : scene().findAll<DestructionVehicle>()) places.insert(tank->position().x);
    EXPECT_EQ(places.size(), 3);
    EXPECT_EQ(theVehicle().enemyBehaviour, EnemyModel::Behaviour::idle);

    organiser.ManageAndGenerateWaves();
    runSeconds(0.6f);
    EXPECT_EQ(countNamed("Tank"), 4);
    // The second wave has marked one point. Had the marks of the first wave been kept, all three
    // would be taken.
    EXPECT_EQ(std::ranges::count(tanks.positionFillIndex, true), 1);
}

TEST_F(MachinesTest, EmplacementsWaitForTheBriefingAndTheirLocationAndAreItsObjectives) {
    loadLevel(R"({"rig": 1, "locations": [
        {"name": "Near", "start": {"at": [0, 0]}, "emplacements": [{"at": [0, 30]}]},
        {"name": "Far", "emplacements": [{"at": [20, 60]}]}]})");
    // The briefing is still open, and however long it stays no emplacement may appear. Closing it
    // is what lets the first one come.
    runSeconds(10);
    EXPECT_EQ(countNamed("Emplacement"), 0);
    hud().hideDescriptionpanel();
    runSeconds(1);
    ASSERT_EQ(countNamed("Emplacement"), 1);

    Gunner& first = *scene().find<Gunner>();
    countShotsOf(first.object());
    first.ApplyDamage(1000);
    // The second hit lands on a gun that is already destroyed and must not count as another
    // objective.
    first.ApplyDamage(1000);
    EXPECT_EQ(progress().specialObjectiveTask, 1);
    // The wait does two things: it shows that the destroyed gun is silent, and it gives the level
    // time to move on to the second location, whose emplacement is expected next.
    EXPECT_EQ(shotsIn(7), 0);

    ASSERT_EQ(countNamed("Emplacement"), 2);
    scene().findAll<Gunner>().back()->ApplyDamage(1000);
    EXPECT_TRUE(level().isGameCompleted);
}

TEST_F(MachinesTest, AnEmplacementFiresUnalertedAndStaysSilentAfterAContinue) {
    playLevel(levelWith(1, R"("emplacements": [{"at": [0, 20], "delayTime": 2}],)"));
    // There is no call of AlertEnemies here, unlike in the vehicle tests: an emplacement opens
    // fire by itself.
    countShotsOf(scene().find<Gunner>()->object());
    EXPECT_EQ(shotsIn(4.7f), 0);
    EXPECT_GT(shotsIn(2), 2);
    EXPECT_LT(level().playerHealth, 100);
    loseAndContinue();
    // A vehicle takes up its fire again after a continue, but an emplacement does not.
    EXPECT_EQ(shotsIn(10), 0);
}

TEST_F(MachinesTest, TheSpotterFiresFromFiveSecondsAndDriftsFromTen) {
    playLevel(levelWith(1, R"("spotter": {"from": [[0, 30, 100]], "to": [[0, 30, 40]]},)"));
    HeliAI& spotter = *scene().find<HeliAI>();
    countShotsOf(spotter.object());
    EXPECT_EQ(shotsIn(4.7f), 0);
    EXPECT_EQ(shotsIn(3), 3);
    runSeconds(2);
    // By now 9.7 seconds have passed, and the spotter has fired without leaving its starting
    // point.
    EXPECT_TRUE(isNear(spotter.position(), {0, 30, 100}));
    runSeconds(7);
    // The way from z 100 to z 40 is 60 m long, and after 16.7 seconds the spotter is half way
    // along it.
    EXPECT_NEAR(spotter.position().z, 70, 2);
    EXPECT_LT(angleBetween(spotter.forward(), currentRig()->position() - spotter.position()), 1);
}

TEST_F(MachinesTest, EachAirStrikeThatIsPaidForBombsEveryEnemy) {
    playLevel(levelWith(
        0,
        vehicle(
            R"("unit": "tank", "does": "moving", "at": [-30, 50], "path": [[90, 50]], "delayTime": 99)")));
    StoreManager& wallet = *hub().storeManager;
    // Giving the difference brings the count to exactly 3, whatever the wallet held before.
    wallet.GiveAirStrike(3 - wallet.GetAirStrikeCount());
    const float tankHealth = theVehicle().health;
    const float soldierHealth = livingSoldiers().front()->health;

    hud().AirstrikeCalled();
    runSeconds(1.5f);
    hud().AirstrikeCalled();  // Too soon.
    // The third call comes 2.1 seconds after the first and is accepted, while the one at 1.5
    // seconds was refused. Two strikes are paid for, which leaves 1 of 3.
    runSeconds(0.6f);
    hud().AirstrikeCalled();
    runSeconds(4.8f);
    EXPECT_EQ(wallet.GetAirStrikeCount(), 1);
    EXPECT_EQ(theVehicle().health, tankHealth - 1000);
    EXPECT_EQ(livingSoldiers().front()->health, soldierHealth - 1000);
    // The tank's delay of 99 seconds keeps it from firing during the test, and the bombs must
    // spare the player.
    EXPECT_EQ(level().playerHealth, 100);
    EXPECT_TRUE(isShown("Strike"));
    runSeconds(0.4f);
    EXPECT_FALSE(isShown("Strike"));
}

}  // namespace

/*
 * Plays small levels written as JSON in the tests and watches animals flee, hunt, bite and die.
 * Most tests use playRescue, which adds a distant harmless soldier so that the level does not end
 * with its animals; the hunt tests write their whole level, because there the marked animal
 * decides the progress. Time is checked in pairs, just before and just after an event is due, so a
 * changed delay shows up as a failure.
 */
#include "content/levels/level_file.h"
#include "content/templates/projectiles.h"
#include "engine/physics/rigidbody.h"
#include "game/core/event_manager.h"
#include "game/economy/goals/achievements_manager.h"
#include "game/enemies/animals/animal_controller.h"
#include "game/weapons/projectiles/damage.h"
#include "game/weapons/projectiles/damage_tps.h"
#include "support/battle_test.h"

using namespace engine;
using namespace game;
using State = AnimalController::State;

namespace {

class AnimalTest : public BattleTest {
protected:
    // Leaves out the set-up of BattleTest, as each test here makes its own level.
    void SetUp() override {}

    /// A level whose one far soldier outlasts the test.
    void playRescue(std::string_view list) {
        // Doubled braces come out of fmt as single ones; the lone pair in the animals array takes
        // the list.
        playLevel(fmt::format(R"({{"rig": 0, "range": [[-40, -40], [40, 40]], "locations": [{{
            "name": "Range", "start": {{"at": [0, 0]}}, "animals": [{}], "soldiers": [{{"spawns": [
            {{"unit": "poacher", "does": "idle", "at": [60, 190], "damage": 0}}]}}]}}]}})",
                              list));
    }

    /// In the order of the level file.
    static AnimalController& animal(int index) {
        return *scene().findAll<AnimalController>().at(index);
    }

    /// A gazelle, and a hyena that has it by the throat.
    void playUntilSeized() {
        playRescue(R"({"kind": "gazelle", "at": [20, 20]},
                      {"kind": "hyena", "at": [-20, -20], "attackTime": 6})");
        // Nothing may be seized for 12.3 seconds, and the seizure must follow within the next half
        // second.
        runSeconds(12.3f);
        EXPECT_EQ(level().animalInDangerCount, 0);
        // An ASSERT would leave just this helper and let the test go on; an exception ends the
        // test as well.
        if (!runUntil([] { return level().animalInDangerCount == 1; }, 0.5f))
            throw Error("the gazelle was not seized");
        EXPECT_TRUE(isShown("DangerAlert"));
        EXPECT_TRUE(animal(0).isAlerted);
        // The hyena's attackTime of 6 seconds is counted from this moment by the tests that call
        // this helper.
        if (!runUntil([] { return animal(0).thisAnimalPointed; }, 30))
            throw Error("the seized gazelle was not pointed out");
    }
};

TEST_F(AnimalTest, PreyFleesAShotAndThenSettles) {
    playRescue(R"({"kind": "gazelle", "at": [0, 10]})");
    const Vec3 start = animal(0).position();
    // The event alone stands for the shot, so no bullet is needed to frighten the animal.
    hub().eventManager->BulletFired();
    runSeconds(3);
    EXPECT_EQ(animal(0).animalState, State::running);
    EXPECT_GT(distance(animal(0).position(), start), 10);
    EXPECT_TRUE(runUntil([] { return animal(0).animalState == State::idle; }, 15));
    EXPECT_TRUE(runUntil([] { return animal(0).animalState == State::walking; }, 6.1f));
    EXPECT_EQ(level().playerHealth, 100);
}

TEST_F(AnimalTest, AHunterRunsItsPreyDownAndKillsIt) {
    playUntilSeized();
    const Vec3 seizedAt = animal(0).position();
    // The kill is due after 6 seconds: at 5.8 the prey still lives, held on the spot, and at 6.2
    // it is dead.
    runSeconds(5.8f);
    EXPECT_FALSE(animal(0).isDead());
    EXPECT_EQ(animal(0).position(), seizedAt);
    EXPECT_LT(distance(animal(1).position(), seizedAt), 2.5f) << "it lunges across the gap";

    runSeconds(0.4f);
    EXPECT_TRUE(animal(0).isDead());
    EXPECT_FALSE(isShown("DangerAlert"));
    runSeconds(8.1f);
    EXPECT_EQ(scene().findAll<AnimalController>().size(), 1u);
}

TEST_F(AnimalTest, TheDangerEndsOnceWhicheverOfTheTwoIsShot) {
    for (const int shot : {0, 1}) {
        playUntilSeized();
        // This brings the count to 2. Ending the danger once leaves 1; ending it twice would leave
        // 0 and hide the other animal's danger.
        level().AnimalPointed();  // Another animal's danger, which must outlast this one.
        animal(shot).ApplyDamage(500, "body");
        // Seven seconds pass the time at which the hyena would have killed. They must also end
        // before the dead gazelle is removed, since animal(1) would then no longer exist.
        runSeconds(7);
        EXPECT_EQ(level().animalInDangerCount, 1);
        EXPECT_FALSE(animal(1 - shot).isDead());
        EXPECT_FALSE(animal(1 - shot).isOtherAnimalPointed);
    }
}

TEST_F(AnimalTest, ABeastBitesFor22Every3AndAHalfSecondsAndLaterAfterAContinue) {
    playRescue(R"({"kind": "lion", "at": [0, 30]})");
    runSeconds(13);
    EXPECT_FALSE(animal(0).isAlerted);
    ASSERT_TRUE(runUntil([] { return level().playerHealth < 100; }, 15));
    // The first bite took 22 and left 78. The next is due 3.5 seconds later, so nothing has
    // changed at 3.4, and at 3.6 the health is 56.
    runSeconds(3.4f);
    EXPECT_EQ(level().playerHealth, 78);
    EXPECT_LT(length(animal(0).position()), 3) << "it lunges across the gap";
    runSeconds(0.2f);
    EXPECT_EQ(level().playerHealth, 56);

    hub().eventManager->GameOver();
    // During a game over even 10,000 points to the head do not kill.
    animal(0).ApplyDamage(1e4f, "Head");
    EXPECT_FALSE(animal(0).isDead());
    hub().eventManager->GameRetried();
    // After a continue the next bite comes between 8.2 and 8.6 seconds, which gives the player a
    // longer respite than the usual 3.5.
    runSeconds(8.2f);
    EXPECT_EQ(level().playerHealth, 56);
    runSeconds(0.4f);
    EXPECT_EQ(level().playerHealth, 34);
}

TEST_F(AnimalTest, ABeastThatCouldDoBothAttacksFrom17MetresAndNeverHunts) {
    playRescue(R"({"kind": "gazelle", "at": [20, 20]},
                  {"kind": "lion", "at": [0, -35], "does": "attackFromAfar"})");
    ASSERT_EQ(animal(1).animalBehaviour, AnimalController::Behaviour::bothAttacking);
    ASSERT_TRUE(runUntil([] { return animal(1).animalState == State::attacking; }, 25));
    EXPECT_LT(distance(animal(1).position(), animal(1).playerPos), 17);
    // The gazelle is within reach as prey, yet no animal is put in danger.
    EXPECT_EQ(level().animalInDangerCount, 0);
}

TEST_F(AnimalTest, APooledBulletHurtsOnceThroughThePartThatItHits) {
    playRescue(R"({"kind": "oryx", "at": [0, 10], "turn": 90, "health": 100})");
    const auto shoot = [&](std::string_view bone, float damage) {
        const Vec3 spot = animal(0).object().child(bone).position();
        Object& bullet = spawn(content::playerBullet(), spot - axis::forward * 5.0f);
        // The damage is set before the bullet is switched on, because it may strike in the frames
        // that follow.
        bullet.require<Damage_Tps>().damage = damage;
        bullet.setActive(true);
        runFrames(5);
    };
    // One strike takes 35 and leaves 65; a bullet that hurt twice would leave 30.
    shoot("Trunk", 35);
    EXPECT_EQ(animal(0).health, 65);
    shoot("Head", 65);
    EXPECT_TRUE(animal(0).isDead());
    EXPECT_EQ(level().totalHeadShots, 1);
}

TEST_F(AnimalTest, ALaunchedShellHurtsTheHeadAndTheKillCountsForAchievements) {
    playRescue(R"({"kind": "oryx", "at": [0, 10], "turn": 90, "health": 100})");
    Object& shell =
        scene().create("Shell", animal(0).object().child("Head").position() - axis::forward * 2.0f);
    shell.tag = tag::bullet;
    shell.add<SphereCollider>(0.03f);
    // At 80 units a second the shell covers the 2 units to the head in a fortieth of a second.
    shell.add<Rigidbody>().setVelocity({0, 0, 80});
    shell.add<Damage>().bulletType = Damage::BulletType::Sniper;
    runFrames(4);
    EXPECT_TRUE(animal(0).isDead());
    // The one kill must move both goals by exactly 1.
    for (auto type : {AchievementType::animalHeadShot, AchievementType::markedAnimalKilled}) {
        EXPECT_EQ(hub().achievementManager->getModelWithType(type)->getProgress(), 1);
    }
}

TEST_F(AnimalTest, OnlyTheMarkedAnimalClearsALocationOfAHunt) {
    playLevel(R"({"rig": 0, "range": [[-40, -40], [40, 40]], "locations": [
        {"name": "A", "start": {"at": [0, 0]}, "animals": [
            {"kind": "oryx", "at": [0, 30]}, {"kind": "boar", "at": [30, 0]}]},
        {"name": "B", "animals": [{"kind": "lion", "marked": true, "at": [0, -30]}]}]})");
    // Neither animal of A is marked in the file. The boar's death changes nothing, while the oryx
    // counts as the target and its death leads on to B.
    animal(1).ApplyDamage(500, "body");
    runSeconds(3.5f);
    EXPECT_EQ(level().missionLocationProgress.currentLocation, 1);
    animal(0).ApplyDamage(500, "body");
    runSeconds(3.5f);
    ASSERT_EQ(level().missionLocationProgress.currentLocation, 2);
    EXPECT_TRUE(animal(2).isGameStarted);
    EXPECT_FALSE(level().isGameCompleted);
    animal(2).ApplyDamage(500, "body");
    EXPECT_TRUE(level().isGameCompleted);
}

TEST_F(AnimalTest, AHuntThatCouldEndWronglyIsRejected) {
    // The boar alone gives the hunt no target, and the oryx and the ibex together give it two.
    for (const char* list : {R"({"kind": "boar", "at": [0, 9]})",
                             R"({"kind": "oryx", "at": [0, 9]}, {"kind": "ibex", "at": [9, 0]})"}) {
        const std::string file = fmt::format(R"({{"rig": 0, "range": [[-9, -9], [9, 9]],
            "locations": [{{"name": "A", "start": {{"at": [0, 0]}}, "animals": [{}]}}]}})",
                                             list);
        try {
            content::buildLevel(scene().create("Mission"), DataNode::parse(file, "hunt.json"));
            ADD_FAILURE() << list;
        } catch (const Error& error) {
            // The text is checked so that some other fault in the level file cannot pass for the
            // expected one.
            EXPECT_NE(std::string(error.what()).find("one marked animal"), std::string::npos);
        }
    }
}

}  // namespace

/*
 * Drives the basic weapon kit through simulated input: aiming, automatic fire, grenades, reloads,
 * switches and pickups. Tests start a level with chosen guns, or with the saved ones when the list
 * is empty, send keys and let time run before reading the counts. Several interrupt one action
 * with another and then check that no lock, lost round or stray object remains. Levels with
 * targets come from a small JSON builder, and nearestPart() supplies the points to aim at.
 */
#include <algorithm>

#include "engine/platform/error.h"
#include "engine/ui/inspection.h"
#include "game/economy/weapon_manager_store.h"
#include "game/enemies/part_detector.h"
#include "game/weapons/kit_pickups.h"
#include "support/kit_test.h"

using namespace engine;
using namespace game;

namespace {

constexpr int pistol = 0;
constexpr int rifle = 1;

/// Harmless riflemen at these places, and one far off who keeps the level going.
std::string levelWithSoldiersAt(const std::vector<Vec2>& places) {
    // The distant soldier comes first and unconditionally, so each added entry can begin with a
    // comma and an empty list still gives valid JSON. This string does not pass through fmt, so
    // its braces are single, unlike those in the loop.
    std::string spawns = R"({"unit": "rifleman", "does": "idle", "at": [60, 90], "damage": 0})";
    for (Vec2 at : places) {
        spawns += fmt::format(
            R"(, {{"unit": "rifleman", "does": "idle", "at": [{}, {}], "damage": 0}})", at.x, at.y);
    }
    return R"({"rig": 0, "locations": [{"name": "Range", "start": {"at": [0, 0]},
               "soldiers": [{"spawns": [)" +
           spawns + "]}]}]}";
}

class KitWeapons : public KitTest {
protected:
    // Nearest means nearest to the world origin, where these levels start the player, so parts of
    // the soldier at 60, 90 lose to those of a closer one. If no part has the name, a point
    // extremely far away comes back.
    static Vec3 nearestPart(std::string_view name) {
        Vec3 nearest{1e6f};
        for (PartDetector* part : scene().findAll<PartDetector>()) {
            const Vec3 at =
                part->object().worldPose().toWorld(part->object().require<Collider>().centre());
            if (part->partName == name && length(at) < length(nearest)) nearest = at;
        }
        return nearest;
    }
};

TEST_F(KitWeapons, AHeadShotGoesFromTheRayToTheBadge) {
    playWith({}, levelWithSoldiersAt({{3, 12}}));
    press(Key::mouseRight);
    aimAt(nearestPart(bodyPart::head));
    // The head's position is read afresh for the second aim, which corrects for any movement since
    // the first.
    aimAt(nearestPart(bodyPart::head));
    EXPECT_TRUE(firer().isAimOnTarget);
    EXPECT_FALSE(level().canAlert);

    press(Key::mouseLeft);
    EXPECT_TRUE(level().canAlert);
    EXPECT_EQ(livingSoldiers().size(), 1u);
    // The soldier is already dead here, but the head shot is counted and announced a little later.
    runSeconds(0.7f);
    EXPECT_EQ(level().totalHeadShots, 1);
    EXPECT_TRUE(reads("+1 HeadShot !!!"));
}

TEST_F(KitWeapons, AutoFireShootsOnlyWhileTheAimIsOnAnEnemy) {
    playWith({{pistol, 12, 0}}, levelWithSoldiersAt({{3, 8}}));
    press(Key::x);
    runSeconds(1);
    EXPECT_EQ(weapon().currentammo, 12);

    aimAt(nearestPart(bodyPart::body));
    runSeconds(3);
    EXPECT_EQ(livingSoldiers().size(), 1u);
    // Three rounds make 78 and four make 104, so the fourth kills; firing then stops although time
    // remains, which leaves 12 - 4 = 8.
    EXPECT_EQ(weapon().currentammo, 8);  // Four rounds of 26.
}

TEST_F(KitWeapons, OneGrenadeKillsFiveWhoStandTogether) {
    playWith({}, levelWithSoldiersAt({{0, 19}, {1, 20}, {-1, 20}, {1, 18}, {-1, 18}}));
    press(Key::g);
    runSeconds(3.5f);
    EXPECT_EQ(inventory().grenade, 2);
    EXPECT_EQ(livingSoldiers().size(), 1u);
}

TEST_F(KitWeapons, ASwitchInMidThrowKeepsTheGrenadeAndFreesTheWeapon) {
    playWith({{pistol, 12, 0}, {rifle, 30, 0}});
    press(Key::g);
    // Switching before the grenade leaves the hand must cancel the throw, so the count stays at 3.
    // The pistol must then fire normally once it is drawn again.
    press(Key::q);
    runSeconds(1.5f);
    EXPECT_EQ(inventory().grenade, 3);
    EXPECT_FALSE(isShown("GrenadeHand"));

    press(Key::wheelUp);
    runSeconds(1.5f);
    press(Key::mouseLeft);
    EXPECT_EQ(ammoText(), "11 / 0");
}

TEST_F(KitWeapons, TheFireClipSetsTheRateAndTheLastRoundStartsTheReload) {
    // The purchase comes before playWith({}), which starts with the unlocked guns, the rifle ahead
    // of the pistol.
    hub().weaponManager->PurchaseGun(rifle);
    playWith({});
    ASSERT_EQ(inventory().unlockedGunsIds, (std::vector{rifle, pistol}));
    press(Key::mouseLeft, 2);
    // One round per 0.11 s gives about 18 in 2 s, and the tolerance accepts 15 to 21. Thirty
    // rounds last about 3.3 s, so the second pull empties the magazine and the reload starts by
    // itself.
    EXPECT_NEAR(30 - weapon().currentammo, 2 / 0.11f, 3.5f);

    press(Key::mouseLeft, 2.2f);
    EXPECT_TRUE(weapon().reloading());
    runSeconds(3);
    EXPECT_EQ(ammoText(), "30 / 150");
}

TEST_F(KitWeapons, AReloadLosesTheMagazineAndADryGunWaitsForAPickup) {
    playWith({{pistol, 6, 2}});
    press(Key::r);
    // A full magazine refuses the reload.
    EXPECT_FALSE(weapon().reloading());

    press(Key::mouseLeft);
    press(Key::r);  // While the shot's clip still plays.
    runSeconds(3);
    // The shot left 5 rounds, which the reload throws away, and only 2 were in reserve.
    EXPECT_EQ(ammoText(), "2 / 0");

    hold(Key::mouseLeft);
    runSeconds(2);
    EXPECT_EQ(ammoText(), "0 / 0");
    EXPECT_FALSE(inventory().AIM->active());
    // The trigger is released before rounds arrive, or the refilled gun would fire at once and
    // spoil the count of 6 / 4.
    release(Key::mouseLeft);
    inventory().AddWeaponAmmos(10);
    runSeconds(3);
    EXPECT_EQ(ammoText(), "6 / 4");
}

TEST_F(KitWeapons, APickupThatCutsAReloadOffLocksNothingAndIsCountedOnce) {
    playWith({{pistol, 6, 20}});
    press(Key::mouseLeft);
    press(Key::r, 0.5f);
    press(Key::q);
    ASSERT_FALSE(inventory().canswitch);

    // The reserve comes before the loaded rounds in this call, hence 10 / 40.
    inventory().AddWeaponWithAmmos(rifle, 40, 10);
    runSeconds(2);
    EXPECT_EQ(ammoText(), "10 / 40");
    EXPECT_EQ(weapon().ammo, 40);
    EXPECT_TRUE(body().canclimb);

    inventory().PickAmmo(pistol, 5);
    press(Key::q);
    runSeconds(3);
    // The interrupted reload took nothing: 20 in reserve plus the 5 picked up make 25, and a fresh
    // magazine of 6 leaves 19.
    EXPECT_EQ(ammoText(), "6 / 19");
    EXPECT_EQ(weapon().ammo, 19);
}

TEST_F(KitWeapons, ClosingTheBriefingAtOnceStillLeavesAWeaponDrawn) {
    playWith({});
    press(Key::mouseLeft);
    EXPECT_EQ(ammoText(), "11 / 120");
}

TEST_F(KitWeapons, PickupsAreCollectedByWalkingIntoThem) {
    playWith({});
    const auto volume = [](float z) -> Object& {
        Object& object = scene().create("Pickup", {0, 1, z});
        object.add<SphereCollider>().setTrigger(true);
        return object;
    };
    volume(2).add<grenadepickup>();
    volume(4).add<TriggerWeapon>().weaponNumber = rifle;
    press(Key::w, 1.2f);
    press(Key::wheelDown);
    // Both volumes share this name, so one check covers the two of them.
    EXPECT_FALSE(isShown("Pickup"));
    EXPECT_EQ(inventory().grenade, 4);
    EXPECT_EQ(inventory().currentWeapon, rifle);
    EXPECT_THROW(inventory().AddWeapon(99), Error);
}

TEST_F(KitWeapons, ABurstAtAWallLeavesNothingBehindInTheEnd) {
    playWith({{rifle, 10, 0}});
    Object& wall = scene().create("Wall", {0, 2, 6});
    wall.tag = tag::concrete;
    wall.add<BoxCollider>(Vec3{4, 4, 1});
    press(Key::mouseLeft, 2);
    // Ten rounds and no reserve cap the burst, so ten marks on the wall mean one per round. They
    // and the spent cases must be gone 20 seconds later.
    EXPECT_EQ(wall.children().size(), 10u);
    runSeconds(20);
    EXPECT_TRUE(wall.children().empty());
    EXPECT_EQ(scene().findByName("SpentCase"), nullptr);
}

}  // namespace

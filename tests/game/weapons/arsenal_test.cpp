/*
 * Plays whole levels through simulated keys, mouse and wheel, and checks what weapons do to
 * ammunition, soldiers, props and the game clock. A test starts a level, mostly with playWith(),
 * whose gun items give an id, the loaded rounds and the reserve; it then alternates input with
 * runSeconds() or runFrames(), because effects appear only as game time advances. The Arsenal
 * fixture holds the shared steps, and the parameterised suites built on it repeat one scenario
 * over weapon ids or over a table of expected counts. Results are read back from the running game,
 * largely through weapon(), inventory() and the ammunition text.
 */
#include <algorithm>

#include "engine/physics/rigidbody.h"
#include "engine/render/camera.h"
#include "engine/scene/game_time.h"
#include "engine/scene/resources.h"
#include "game/economy/store_manager.h"
#include "game/economy/weapon_manager_store.h"
#include "game/weapons/arsenal/machinegun.h"
#include "game/weapons/arsenal/shield.h"
#include "support/kit_test.h"

using namespace engine;
using namespace game;

namespace {

// The values are the game's own weapon numbers, so the order must stay: "GunUnlocked1" and
// "Props/StoreWeapon/1" refer to rifleId, and "Props/SpareWeapon/22" to chainsawId. The test
// ranges below also depend on which ids are neighbours.
enum GunId {
    pistolId,
    rifleId,
    sniperId,
    sluggerId,
    launcherId,
    shotgunId,
    revolverId,
    twinsId,
    bombId,
    machineGunId,
    minigunId,
    blasterId,
    thumperId,
    pulserId,
    crossbowId,
    bowId,
    flamethrowerId,
    molotovId,
    shieldId,
    knifeId,
    batId,
    flashlightId,
    chainsawId
};

/// A harmless rifleman that far ahead, and one far off who keeps the level going.
std::string levelWithSoldierAt(float distance) {
    // fmt turns doubled braces into single ones, so the lone {} is the one slot to fill: distance
    // becomes the second coordinate of the nearer soldier.
    return fmt::format(R"({{"rig": 0, "locations": [{{"name": "Range", "start": {{"at": [0, 0]}},
        "soldiers": [{{"spawns": [
            {{"unit": "rifleman", "does": "idle", "at": [60, 90], "damage": 0}},
            {{"unit": "rifleman", "does": "idleAndContinuousFire", "at": [0, {}], "damage": 0}}
        ]}}]}}]}})",
                       distance);
}

class Crate final : public Component {
public:
    // A running total since creation; tests compare two readings to see whether a weapon is still
    // doing damage.
    float taken = 0;

    Crate() { handle("Damage", &Crate::Damage); }
    void Damage(float damage) { taken += damage; }
};

class Arsenal : public KitTest {
protected:
    /// Works the trigger in a way that fires any weapon: long pulls, with a moment between them.
    bool fireUntil(const std::function<bool()>& done, float limit = 30) {
        // Frames 0 to 42 of each cycle hold the button and frames 43 and 44 release it, so a
        // weapon that needs a fresh pull gets one per cycle.
        constexpr int framesPerPull = 45;
        for (int frame = 0; frame * frameLength < limit && !done(); ++frame) {
            frame % framesPerPull < framesPerPull - 2 ? hold(Key::mouseLeft)
                                                      : release(Key::mouseLeft);
            runFrames();
        }
        // Letting go here covers both ways out of the loop, so later steps do not keep firing. On
        // a timeout the loop ends before asking done() about its last frame, which is why it is
        // asked again for the result.
        release(Key::mouseLeft);
        return done();
    }

    static Crate& crateAhead(float distance) {
        // The box is 1 deep and centred half a unit further on, so its near face lies exactly at
        // the given distance: 2.5 gives a crate from z 2.5 to 3.5.
        Object& crate = scene().create("Crate", {0, 1.5f, distance + 0.5f});
        crate.add<BoxCollider>(Vec3{6, 3, 1});
        crate.add<Rigidbody>().setKinematic(true);
        return crate.add<Crate>();
    }

    void lay(std::string_view prop) {
        // Spawning on the player's own position makes the prop take effect without any walking;
        // the short run gives it the frames to do so.
        spawn(resources().load<Template>(prop), rig().position());
        runSeconds(0.2f);
    }

    // The weapon number must change during the key press itself. The wait afterwards covers the
    // rest of the switch, so the caller can use the new weapon at once.
    void switchWeapon() {
        const int before = inventory().currentWeapon;
        press(Key::q);
        EXPECT_NE(inventory().currentWeapon, before);
        runSeconds(1.4f);
    }

    static void expectCountsAgree() {
        const Firearm& gun = weapon();
        EXPECT_GE(gun.currentammo, 0);
        EXPECT_GE(gun.ammo, 0);
        EXPECT_EQ(ammoText(), fmt::format("{} / {}", gun.currentammo, gun.ammo));
    }
};

// The end of a Range is excluded, so this suite covers ids 0 to 18, from the pistol to the shield.
// Suites derived from it inherit the parameter but not its tests, and need their own
// instantiation.
class EveryFirearm : public Arsenal, public testing::WithParamInterface<int> {};
INSTANTIATE_TEST_SUITE_P(Guns, EveryFirearm, testing::Range<int>(pistolId, knifeId));

// Follows one gun with 2 rounds loaded and 3 in reserve through an interrupted reload. The
// reference stays bound to that gun while weapon() moves on to the knife and back.
TEST_P(EveryFirearm, FiresReloadsSurvivesASwitchInMidReloadAndRunsDry) {
    const int id = GetParam();
    playWith({{id, 2, 3}, {knifeId, 0, 0}});
    const Firearm& gun = weapon();
    const int reserve = gun.ammo;
    expectCountsAgree();

    ASSERT_TRUE(fireUntil([&] { return gun.reloading(); }));
    EXPECT_EQ(gun.currentammo, 0);
    EXPECT_FALSE(inventory().canswitch);
    // The player may not switch during the reload, but a pickup does so anyway. Afterwards the
    // knife must show no ammunition text and climbing must be possible again, so the reload that
    // was cut off has left no lock behind.
    inventory().AddWeapon(knifeId);  // As a pickup does, whatever the weapon is doing.
    runSeconds(4);
    EXPECT_EQ(ammoText(), "");
    EXPECT_TRUE(body().canclimb);

    switchWeapon();
    runSeconds(5);
    EXPECT_GT(gun.currentammo, 0);
    // The magazine was empty when the reload was cut off, so loaded and spare rounds together must
    // still equal the 3 of the old reserve: none lost, none counted twice.
    EXPECT_EQ(gun.currentammo + gun.ammo, reserve);
    expectCountsAgree();

    ASSERT_TRUE(fireUntil([&] { return gun.currentammo + gun.ammo == 0; }, 60));
    // Five more seconds of pulling on a dry gun must neither push a count below zero nor leave the
    // time scale changed.
    fireUntil([] { return false; }, 5);
    expectCountsAgree();
    EXPECT_EQ(ammoText(), "0 / 0");
    EXPECT_EQ(gameTime().scale(), 1);

    // One added round must load itself with no key pressed, which proves that the dry gun was not
    // stuck.
    inventory().AddWeaponAmmos(1);
    runSeconds(5);
    EXPECT_EQ(ammoText(), "1 / 0");
    switchWeapon();
}

class EveryStoreGun : public EveryFirearm {};
INSTANTIATE_TEST_SUITE_P(Guns, EveryStoreGun, testing::Range<int>(pistolId, flamethrowerId));

// The gun comes from the saved unlock setting, which therefore has to be written before playWith()
// starts the level with no gun list. Two soldiers exist, so one left alive means that the near one
// died.
TEST_P(EveryStoreGun, KillsASoldier) {
    const float distance = GetParam() == bombId ? 5 : 12;
    preferences().setInt(fmt::format("GunUnlocked{}", GetParam()), 1);
    playWith({}, levelWithSoldierAt(distance));
    ASSERT_EQ(inventory().currentWeapon, GetParam());
    aimAt({0, 1, distance});
    EXPECT_TRUE(fireUntil([] { return livingSoldiers().size() == 1; }, 8));
}

class EveryCloseWeapon : public EveryFirearm {};
INSTANTIATE_TEST_SUITE_P(Guns, EveryCloseWeapon,
                         testing::Values(flamethrowerId, knifeId, batId, flashlightId, chainsawId));

// Checks the damage in three phases: none while the weapon is merely held, at least 50 from a
// one-second use, and nothing further through a grenade throw and a switch to the pistol.
TEST_P(EveryCloseWeapon, DamagesAPropOnlyWhileItIsUsed) {
    playWith({{GetParam(), 50, 50}, {pistolId, 5, 5}});
    const Crate& crate = crateAhead(1.5f);
    runSeconds(0.5f);
    EXPECT_EQ(crate.taken, 0);
    press(Key::mouseLeft, 1);
    runSeconds(1);
    const float taken = crate.taken;
    EXPECT_GE(taken, 50);

    press(Key::g, 0.2f);
    runSeconds(1.5f);
    EXPECT_EQ(inventory().grenade, 2);
    switchWeapon();
    EXPECT_EQ(crate.taken, taken);
}

// One row of the table: the starting gun and the text expected after firing and after reloading.
// The shotgun goes from 8 / 10 to 5 / 10 and then moves 3 rounds over, giving 8 / 7. The blaster
// at 6 / 10 drops what it has left and takes a full 8 from the reserve, giving 8 / 2.
struct Rule {
    const char* name;
    GunItem gun;
    float hold;  ///< Seconds for which the trigger is held, before a reload is asked for.
    const char* afterFiring;
    const char* afterReloading;
};

/// Or the listing of the tests would show its bytes, addresses and all.
void PrintTo(const Rule& rule, std::ostream* out) {
    *out << rule.name;
}

class GunRules : public Arsenal, public testing::WithParamInterface<Rule> {};
// PrintToStringParamName builds each test's name from PrintTo(), so the rule names must be unique
// and made of letters and digits.
INSTANTIATE_TEST_SUITE_P(
    Guns, GunRules,
    testing::Values(
        Rule{"SniperWorksItsBolt", {sniperId, 5, 20}, 2, "3 / 20", "5 / 15"},
        Rule{"ShotgunKeepsItsShells", {shotgunId, 8, 10}, 2, "5 / 10", "8 / 7"},
        Rule{"BlasterLosesItsMagazine", {blasterId, 8, 10}, 1, "6 / 10", "8 / 2"},
        Rule{"RevolverLoadsWhatIsLeft", {revolverId, 6, 1}, 1.8f, "2 / 1", "3 / 0"},
        Rule{"RevolverStopsAtSix", {revolverId, 7, 9}, 0.8f, "5 / 9", "6 / 8"},
        Rule{"ThumperTopsUpOneBarrel", {thumperId, 2, 5}, 0.1f, "1 / 5", "2 / 4"},
        Rule{"ThumperNeverOverfills", {thumperId, 4, 5}, 0.1f, "3 / 5", "4 / 4"},
        Rule{"MinigunIgnoresATap", {minigunId, 50, 50}, 0.8f, "50 / 50", "50 / 50"},
        Rule{"FlamesBurnFiveASecond", {flamethrowerId, 20, 30}, 2.1f, "10 / 30", "20 / 10"},
        Rule{"BowIgnoresATap", {bowId, 1, 5}, 0.2f, "1 / 5", "1 / 5"}),
    testing::PrintToStringParamName());

TEST_P(GunRules, Hold) {
    playWith({GetParam().gun});
    press(Key::mouseLeft, GetParam().hold);
    // Lets shots and bolt or barrel movements finish, so that the text is stable and the reload
    // key is not pressed in the middle of one.
    runSeconds(1.5f);
    EXPECT_EQ(ammoText(), GetParam().afterFiring);
    press(Key::r);
    runSeconds(5);
    EXPECT_EQ(ammoText(), GetParam().afterReloading);
}

TEST_F(Arsenal, OnlySomeGunsFireByThemselvesAtAnEnemy) {
    playWith({{knifeId, 0, 0}}, levelWithSoldierAt(30));
    // With this much health no gun can kill its target, so each one in the loop meets the same
    // living enemy.
    for (EnemySoldier* soldier : livingSoldiers()) soldier->health = 1e6f;
    press(Key::x);
    std::vector<int> fired;
    for (int id = pistolId; id < knifeId; ++id) {
        // Six rounds and no reserve mean that nothing can refill the magazine, so a count below
        // the clip size proves that the gun fired. The trigger is never touched.
        inventory().SetDefaultGuns({{id, 6, 0}});
        aimAt({0, 1, 30});
        runSeconds(2.4f);
        if (weapon().currentammo < weapon().clipSize) fired.push_back(id);
    }
    EXPECT_EQ(fired, (std::vector<int>{pistolId, rifleId, shotgunId, revolverId, twinsId,
                                       machineGunId, minigunId, pulserId}));
}

TEST_F(Arsenal, CyclingSkipsWhatIsNotHeldAndFallsBackOnThePistol) {
    constexpr float forwards = -1;  // The wheel, rolled towards the player.
    playWith({{sluggerId, 5, 5}, {shotgunId, 5, 5}});
    // Starting from the slugger, id 3, the steps expected are 3 to 5, then round to 3 again, back
    // to 0 and back round to 5. The pistol turns up although the list did not grant it.
    for (const auto& [wheel, id] : {std::pair{forwards, shotgunId},
                                    {forwards, sluggerId},
                                    {-forwards, pistolId},
                                    {-forwards, shotgunId}}) {
        input().post(WheelEvent{wheel});
        runSeconds(1.4f);
        EXPECT_EQ(inventory().currentWeapon, id);
    }

    inventory().SetDefaultGuns({{sniperId, 5, 5}});
    // With a single gun held there is nothing else to switch to, so the pistol has to appear, and
    // with rounds in it.
    switchWeapon();
    EXPECT_EQ(inventory().currentWeapon, pistolId);
    EXPECT_GT(weapon().currentammo, 0);
}

TEST_F(Arsenal, ARaisedShieldKeepsItsGunFromFiring) {
    playWith({{shieldId, 6, 0}});
    // The right button stays down during the first pull, so the 6 rounds must remain; the same
    // pull after its release must use some.
    hold(Key::mouseRight);
    press(Key::mouseLeft, 1);
    EXPECT_TRUE(weapon<shield>().isGuarding());
    EXPECT_EQ(ammoText(), "6 / 0");
    release(Key::mouseRight);
    press(Key::mouseLeft, 1);
    EXPECT_LT(weapon().currentammo, 6);
}

TEST_F(Arsenal, AStoreGunThatIsOwnedLiesOnlyInAMissionsFirstLevel) {
    preferences().setInt("GunUnlocked1", 1);
    playWith({{pistolId, 5, 5}});
    // The level number is set before lay(), because it decides whether an owned store gun can be
    // picked up: not in level 2, but in level 1, where it is also drawn.
    hub().SelectedLevel = 2;
    lay("Props/StoreWeapon/1");
    EXPECT_FALSE(inventory().HaveWeapons[rifleId]);
    hub().SelectedLevel = 1;
    lay("Props/StoreWeapon/1");
    EXPECT_EQ(inventory().currentWeapon, rifleId);
    EXPECT_TRUE(isShown("SmallPopUp"));

    // A spare weapon joins the inventory without being drawn, so the rifle stays in hand.
    lay("Props/SpareWeapon/22");
    EXPECT_TRUE(inventory().HaveWeapons[chainsawId]);
    EXPECT_EQ(inventory().currentWeapon, rifleId);
}

TEST_F(Arsenal, TheBeltShrinksWithTheMagazine) {
    playWith({{machineGunId, 12, 0}});
    const auto& gun = weapon<machinegun>();
    // The magazine is written directly and one frame lets the belt follow. With 7 rounds 8 links
    // show, with 3 there are 4, and an empty magazine shows none.
    for (const auto& [rounds, shown] : {std::pair{7, 8}, {3, 4}, {0, 0}}) {
        weapon().currentammo = rounds;
        runFrames();
        EXPECT_EQ(std::ranges::count_if(gun.bullets, [](auto round) { return round->active(); }),
                  shown);
    }
}

TEST_F(Arsenal, AnArrowSlowsTimeUntilItEndsButNeverUnpauses) {
    playWith({{bowId, 1, 5}});
    // Aiming steeply upwards keeps the arrow in flight long enough to see the slowed clock.
    aimAt({0, 50, 50});
    press(Key::mouseLeft, 1);
    EXPECT_EQ(gameTime().scale(), 0.2f);
    runSeconds(6);
    EXPECT_EQ(gameTime().scale(), 1);

    press(Key::mouseLeft, 2);
    hud().ShowPauseUI();
    // The pause sets the scale to 0 while the arrow is still flying. Ending the arrow then must
    // not put the scale back to 1, though its camera still has to go.
    destroy(*scene().findByName("Arrow"));
    runFrames(2);
    EXPECT_EQ(gameTime().scale(), 0);
    EXPECT_FALSE(isShown("ArrowCamera"));
}

TEST_F(Arsenal, ABombSticksToAWallInReachAndWaitsForTheSecondPull) {
    playWith({{bombId, 1, 0}});
    const Crate& wall = crateAhead(2.5f);
    // The first pull only plants the bomb, as a child of the crate and on its near face at z 2.5.
    // It must still be there 3 seconds later; the second pull sets it off.
    press(Key::mouseLeft);
    runSeconds(3);
    const Object* bomb = wall.object().findChild("PlacedBomb");
    ASSERT_TRUE(bomb);
    EXPECT_NEAR(bomb->position().z, 2.5f, 0.01f);
    EXPECT_GT(bomb->position().y, 1.5f);

    press(Key::mouseLeft);
    runSeconds(1);
    EXPECT_TRUE(isShown("Explosion"));
    EXPECT_FALSE(isShown("PlacedBomb"));
}

TEST_F(Arsenal, ThePulserLeavesOtherGunsTheirRaysAndObeysAutoFire) {
    playWith({{pulserId, 20, 0}}, levelWithSoldierAt(12));
    aimAt({0, 1, 12});
    press(Key::x);
    runSeconds(1.5f);
    EXPECT_EQ(livingSoldiers().size(), 1u);
    // This flag is shared through the firer, so the pulser must not leave it set for the next gun.
    EXPECT_FALSE(firer().gunWithProjectie);
}

TEST_F(Arsenal, NothingFiresDuringTheBriefing) {
    loadLevel(levelWithSoldierAt(4));
    runSeconds(6);
    // Without a target in the aim, a full magazine would prove nothing, hence the ASSERT.
    ASSERT_TRUE(firer().isAimOnTarget);
    EXPECT_EQ(weapon().currentammo, weapon().clipSize);
}

TEST_F(Arsenal, TheWheelZoomsAScopeThatIsAtTheEye) {
    playWith({{sniperId, 5, 5}, {pistolId, 5, 5}});
    press(Key::mouseRight);
    runSeconds(0.3f);
    input().post(WheelEvent{1});
    runSeconds(4);
    EXPECT_EQ(inventory().currentWeapon, sniperId);
    // With the scope up, the wheel narrows the view by 5 and must not change to the pistol that is
    // also held. The 4 seconds let the view settle within the tolerance.
    EXPECT_NEAR(Camera::main()->fieldOfView, weapon().aimFOV - 5, 0.1f);
}

TEST_F(Arsenal, PaidRoundsReachTheWeaponAndNeedMoreThanTheirPrice) {
    playWith({{rifleId, 30, 0}});
    StoreManager& wallet = *hub().storeManager;
    // Emptying the wallet first makes the limit exact: 100 buys nothing, while 101 buys 20 rounds
    // and leaves 1. The price is thus 100, and the balance has to exceed it.
    wallet.consumeCash(wallet.GetTotalCashCount());
    wallet.addCash(100);
    press(Key::z);
    EXPECT_EQ(ammoText(), "30 / 0");

    wallet.addCash(1);
    press(Key::z);
    runFrames();
    EXPECT_EQ(ammoText(), "30 / 20");
    EXPECT_EQ(wallet.GetTotalCashCount(), 1);
}

TEST_F(Arsenal, PickupsGiveWeaponsAndRoundsAndTheCrateFillsUpAgain) {
    playWith({{pistolId, 5, 0}});
    lay("Props/Weapon/6");
    runSeconds(1);
    EXPECT_EQ(ammoText(), "6 / 30");
    lay("Props/Ammunition");
    EXPECT_EQ(ammoText(), "6 / 38");

    lay("Props/AmmoCrate");
    EXPECT_EQ(inventory().WeaponsAmmo[pistolId], 20);
    // Taking the 20 rounds away again makes the next refill visible. The player has not moved, and
    // the crate must give nothing for 19 seconds but have given 20 more rounds 1.5 seconds later.
    inventory().PickAmmo(pistolId, -20);
    runSeconds(19);
    EXPECT_EQ(inventory().WeaponsAmmo[pistolId], 0);
    runSeconds(1.5f);
    EXPECT_EQ(inventory().WeaponsAmmo[pistolId], 20);
}

TEST_F(Arsenal, AMinuteOfMinigunFireAndGrenadesLeavesNothingBehind) {
    playWith({{minigunId, 300, 900}});
    crateAhead(8).object().tag = tag::concrete;
    const auto leftOvers = [this] {
        runSeconds(25);
        return scene().objectCount();
    };
    press(Key::mouseLeft, 1.2f);  // The first shot alerts the level, which has objects of its own.
    const std::size_t before = leftOvers();
    for (int burst = 0; burst < 3; ++burst) {
        press(Key::mouseLeft, 20);
        press(Key::g, 0.5f);
    }
    // 1200 rounds were there at the start, so fewer than 600 left shows that over half were fired;
    // without that, an unchanged object count would mean little.
    EXPECT_LT(weapon().currentammo + weapon().ammo, 600);
    EXPECT_EQ(leftOvers(), before);
}

}  // namespace

/*
 * Fires projectiles, blasts and launchers at soldiers and obstacles in a bare scene, and checks
 * the damage dealt and what remains afterwards. The fixture builds targets, shell templates,
 * pooled bullets and launchers; each test places its targets, spawns or fires, runs time forward
 * and reads health or totals. Soldiers lose health directly, while an Obstacle adds up the damage
 * messages it receives. Objects that may be destroyed are held through Ref, which turns false once
 * they are gone, whereas pooled bullets can be kept by pointer because they are only switched off
 * and reused.
 */
#include "engine/physics/rigidbody.h"
#include "game/core/layers.h"
#include "game/core/object_pool.h"
#include "game/weapons/projectiles/damage.h"
#include "game/weapons/projectiles/damage_gernade.h"
#include "game/weapons/projectiles/damage_tps.h"
#include "game/weapons/projectiles/movers.h"
#include "game/weapons/projectiles/pooled_bullets.h"
#include "game/weapons/projectiles/raycast_bullet_handler.h"
#include "game/weapons/staged_blast.h"
#include "game/weapons/weapon_controller.h"
#include "game/weapons/weapon_launcher.h"
#include "game/world/special_task_object.h"
#include "support/battle_test.h"

using namespace engine;
using namespace game;

namespace {

class Obstacle : public Component {
public:
    float taken = 0;
    // The message name must match the one that projectiles and blasts send to obstacles; under
    // another name the total would stay at 0.
    Obstacle() { handle("setDamage", &Obstacle::take); }

private:
    void take(float amount) { taken += amount; }
};

const Template puff{"Puff", [](Object& root) { root.setActive(false); }};

class ProjectileTest : public BattleTest {
protected:
    static Obstacle& obstacleAt(Vec3 centre) {
        return wallAt(centre, tag::explosiveObstacles).add<Obstacle>();
    }

    // Builds the parts that the test projectiles have in common. Gravity is off so that shells fly
    // straight, and a recipe that needs other settings, such as a different layer, has to change
    // them after this call.
    template <class Payload>
    static Payload& addPayload(Object& root) {
        root.tag = "Shell";
        root.setLayer(layer::projectile);
        root.add<SphereCollider>(0.05f);
        root.add<Rigidbody>().useGravity = false;
        auto& payload = root.add<Payload>();
        payload.TargetTag = {tag::enemy, tag::player, tag::explosiveObstacles};
        payload.Effect = puff;
        return payload;
    }

    /// Flies north at 80 m/s for 2 s.
    static Template shell(std::function<void(Damage&)> tune = [](Damage&) {}) {
        // tune is captured by value and runs for each object spawned, so the template can outlive
        // the call that made it. References inside the tune function itself must still be valid at
        // spawn time.
        return {"Shell", [tune](Object& root) {
                    tune(addPayload<Damage>(root));
                    root.add<MoverBullet>().Lifetime = 2;
                }};
    }

    static Object& firePooledBullet(Vec3 from, Vec3 at) {
        Object& bullet = *ObjectPool::instance()->GetObjectForType(poolName::playerBullet);
        // Position and direction are set before the bullet is switched on, so its first active
        // frame already starts from the right place.
        bullet.setPosition(from);
        bullet.lookAt(at);
        bullet.setActive(true);
        return bullet;
    }

    static WeaponLauncher& launcherAt(Vec3 place, Template missile) {
        auto& launcher = scene().create("Launcher", place).add<WeaponLauncher>();
        launcher.Missile = std::move(missile);
        // Without spread the flight path is exact, and tests can rely on what gets hit.
        launcher.Spread = 0;
        return launcher;
    }
};

TEST_F(ProjectileTest, OneBlastKillsFiveSoldiersWithinAGrenadesLastMoments) {
    for (float x : {-2, -1, 0, 1, 2}) soldierAt({x, 0, 21});
    EnemySoldier& distant = soldierAt({0, 0, 27});
    Obstacle& obstacle = obstacleAt({0, 2, 15});
    runFrames(2);
    // The Obstacle serves here only as a component on which the staged blast can be started. The
    // grenade is destroyed after 0.7 s, so the blast has to do its work by then.
    auto& grenade = scene().create("Grenade", {0, 0.1f, 20}).add<Obstacle>();
    grenade.start(stagedBlast(grenade.object(), {}));
    destroy(grenade.object(), 0.7f);
    runSeconds(1.2f);
    EXPECT_EQ(kills(), 5);
    // This soldier stands 7 units from the grenade and must be untouched, while the obstacle 5
    // units away takes the full 800.
    EXPECT_EQ(distant.health, 100);
    EXPECT_EQ(obstacle.taken, 800);
}

TEST_F(ProjectileTest, AShellsDirectHitGoesByItsType) {
    using enum Damage::BulletType;
    struct Case {
        Damage::BulletType type;
        bool isRocket, isEnemys;
        float toEnemy, toObstacle;
    };
    float x = 0;
    // A sniper round does 100 to a soldier and an untyped one 5, both 50 to an obstacle. A
    // rocket's direct hit does nothing to the soldier but 300 to the obstacle, and an enemy's
    // shell harms neither.
    for (const Case each : {Case{Sniper, false, false, 100, 50}, Case{None, false, false, 5, 50},
                            Case{Sniper, true, false, 0, 300}, Case{Sniper, false, true, 0, 0}}) {
        // Each case gets its own lane, with the soldier at x and the obstacle at -x, so earlier
        // targets do not get in the way. At 80 m/s the 10 units take about 0.125 s, well within
        // the 0.4 s allowed.
        x += 10;
        EnemySoldier& soldier = soldierAt({x, 0, 20}, {.health = 500, .damage = 0});
        Obstacle& obstacle = obstacleAt({-x, 2, 20});
        const Template recipe = shell([&](Damage& payload) {
            payload.bulletType = each.type;
            payload.isRocket = each.isRocket;
            payload.isEnemyBullet = each.isEnemys;
        });
        spawn(recipe, {x, 1, 10});
        spawn(recipe, {-x, 1, 10});
        runSeconds(0.4f);
        EXPECT_EQ(500 - soldier.health, each.toEnemy) << x;
        EXPECT_EQ(obstacle.taken, each.toObstacle) << x;
    }
}

TEST_F(ProjectileTest, ARocketBlowsUpOnceAndHitsEachColliderInReach) {
    // The extra health keeps the soldier alive, so the whole loss of 1000 - 600 = 400 can be read
    // instead of just a death.
    EnemySoldier& soldier = soldierAt({0, 0, 20}, {.health = 1000});
    const Ref<Object> rocket = spawn(shell([](Damage& payload) {
                                         payload.bulletType = Damage::BulletType::RPG;
                                         payload.isRocket = payload.Explosive = true;
                                         payload.ExplosionRadius = 4;
                                     }),
                                     {0, 1, 10});
    runSeconds(0.6f);
    EXPECT_EQ(soldier.health, 600);
    EXPECT_EQ(countNamed("Puff"), 1);
    EXPECT_FALSE(rocket);
}

TEST_F(ProjectileTest, ATimedShellGoesOffOnceByItsOwnClock) {
    spawn(shell([](Damage& payload) {
              // Hits are turned off and the shell flies high, so only its timer can set it off.
              // That timer, at 1 s, runs out before the mover's lifetime of 2 s, which shows that
              // the effect is not caused by the end of the flight.
              payload.HitedActive = false;
              payload.TimeActive = 1;
          }),
          {0, 9, 0});
    runSeconds(0.9f);
    EXPECT_EQ(countNamed("Puff"), 0);
    runSeconds(0.6f);
    EXPECT_EQ(countNamed("Puff"), 1);
}

TEST_F(ProjectileTest, APooledBulletHurtsWhatItHitsShowsItAndGoesBack) {
    EnemySoldier& soldier = soldierAt({0, 0, 20}, {.health = 500});
    Object& wall = wallAt({10, 2, 20});
    Obstacle& obstacle = obstacleAt({-10, 2, 20});
    // Lets the soldier take its pose first, since the head's position is read next and used as a
    // target.
    runFrames(2);
    Object& head = soldier.object().child("HeadAnchor");
    std::vector<Object*> hits;
    for (Vec3 target : {head.position(), Vec3{0, 1, 20}, wall.position(), obstacle.position()}) {
        hits.push_back(&firePooledBullet({0, 1.5f, 0}, target));
    }
    Object& miss = firePooledBullet({0, 1.5f, 0}, {0, 9, 9});
    runSeconds(0.4f);
    // The head hit costs 110 and the body hit 20, leaving 370.
    EXPECT_EQ(soldier.health, 500 - 110 - 20);
    EXPECT_EQ(obstacle.taken, 50);
    EXPECT_TRUE(head.findChild(poolName::enemyHitEffect));
    EXPECT_TRUE(wall.findChild(poolName::metalDecal));
    for (const Object* bullet : hits) EXPECT_FALSE(bullet->active());

    EXPECT_TRUE(miss.active());
    runSeconds(2.8f);
    // A bullet that hits nothing returns to the pool's container when its time is up, and the mark
    // on the wall has left by then too.
    EXPECT_EQ(miss.parent(), ObjectPool::instance()->ContainerObject.get());
    EXPECT_TRUE(wall.children().empty());
}

TEST_F(ProjectileTest, APooledBulletGivesAnObjectiveAHundred) {
    auto& objective = wallAt({0, 2, 20}).add<SpecialTaskObject>();
    objective.health = 250;
    firePooledBullet({0, 1.5f, 0}, objective.position());
    runSeconds(0.3f);
    EXPECT_EQ(objective.health, 150);
}

TEST_F(ProjectileTest, TheSoldiersRocketBlowsUpOnAWallAndIsGoneLikeOneThatMisses) {
    EnemySoldier& soldier = soldierAt({3, 0, 19});
    Obstacle& obstacle = obstacleAt({-4, 2, 19});
    wallAt({0, 2, 20});
    std::vector<Ref<Object>> rockets;
    // The rocket at height 1 meets the wall and blows up near the soldier and the obstacle; the
    // one at height 9 passes over. Although both come from the pool, both must end up destroyed,
    // so they are held by Ref.
    for (float height : {1, 9}) {
        Object& rocket = *ObjectPool::instance()->GetObjectForType(poolName::playerRocket);
        rocket.setPosition({0, height, 2});
        rocket.setActive(true);
        rockets.emplace_back(rocket);
    }
    runSeconds(3.2f);
    EXPECT_TRUE(soldier.isDead);
    EXPECT_EQ(obstacle.taken, 800);
    for (const Ref<Object>& rocket : rockets) EXPECT_FALSE(rocket);
}

TEST_F(ProjectileTest, ATracerStopsOnTheFirstSurface) {
    wallAt({0, 2, 10.1f});
    Object& tracer = scene().create("Tracer", {0, 1, 0});
    tracer.add<Bullet_TpsFps>();
    runFrames(3);
    // The wall's near face is at z 10, just in front of its centre at 10.1, and the tracer must
    // stop there and not pass through.
    EXPECT_TRUE(isNear(tracer.position(), {0, 1, 10}, 0.01f));
}

TEST_F(ProjectileTest, ARayShotFindsThePartOrTheObstacle) {
    EnemySoldier& soldier = soldierAt({0, 0, 20});
    Obstacle& obstacle = obstacleAt({10, 2, 20});
    auto& handler = scene().create("Shooter").add<RaycastBulletHandler>();
    handler.bulletHitEffect = puff;
    // The raycast result is dereferenced unchecked, so both rays must hit something. The same 30
    // points cost the soldier 30 but count five times for the obstacle, giving 150.
    for (float x : {0, 10}) handler.InitBullet(*physics().raycast({x, 1, 10}, axis::forward), 30);
    EXPECT_EQ(soldier.health, 70);
    EXPECT_EQ(obstacle.taken, 150);
    EXPECT_EQ(countNamed("Puff"), 1) << "an obstacle shows no effect";
}

TEST_F(ProjectileTest, ALobbedGrenadeGoesOffASecondAfterItLands) {
    EnemySoldier& soldier = soldierAt({2, 0, 20});
    const Ref<Object> grenade = spawn({"Grenade",
                                       [](Object& root) {
                                           auto& payload = addPayload<DamageGernade>(root);
                                           payload.Explosive = true;
                                           payload.ExplosionRadius = 5;
                                           // Gravity comes back on, as addPayload() turned it off.
                                           // A fall from 1.25 takes roughly half a second under
                                           // normal gravity, so with a one-second fuse the soldier
                                           // is alive at 1.4 s and dead by 2 s.
                                           root.require<Rigidbody>().useGravity = true;
                                       }},
                                      {0, 1.25f, 20});
    runSeconds(1.4f);
    EXPECT_FALSE(soldier.isDead);
    runSeconds(0.6f);
    EXPECT_TRUE(soldier.isDead);
    EXPECT_FALSE(soldier.canUseForce);
    EXPECT_FALSE(grenade);
}

TEST_F(ProjectileTest, ALauncherKeepsItsRateEmptiesAndReloads) {
    WeaponLauncher& launcher = launcherAt({0, 9, 0}, {"Round", [](Object&) {}});
    launcher.FireRate = 0.11f;
    launcher.Ammo = launcher.AmmoMax = 3;
    auto& controller = scene().create("Mount").add<WeaponController>();
    controller.WeaponLists = {launcher.object(), nullptr};
    // An index below the list, one on an empty slot and one past the end must all be ignored
    // without a shot.
    for (int index : {-1, 1, 2}) controller.LaunchWeapon(index);
    std::vector<int> firedIn;
    for (int frame = 0; frame < 50; ++frame) {
        // Firing is requested in each frame, so the launcher alone sets the pace. The rounds are
        // empty objects that never vanish, which lets a growing count mark the frame of each shot.
        controller.LaunchWeapon(0);
        if (countNamed("Round") > std::ssize(firedIn)) firedIn.push_back(frame);
        runFrames();
    }
    ASSERT_EQ(firedIn.size(), 4u);
    // At 60 frames a second 0.11 s is 6.6 frames, so a shot comes every 7th frame and the third
    // falls in frame 14. The fourth has to wait for the reload, about 31 frames more.
    EXPECT_EQ(firedIn[2], 14);
    EXPECT_NEAR(firedIn[3], 14 + 31, 1);
}

TEST_F(ProjectileTest, AnEnemysLauncherAimsAtThePlayerWhateverItsFacing) {
    WeaponLauncher& launcher =
        launcherAt({20, 5, 20}, {"Round", [](Object& root) {
                                     addPayload<Damage_Tps>(root).isEnemyBullet = true;
                                     // This has to follow addPayload(), which puts the object on
                                     // the layer for the player's projectiles.
                                     root.setLayer(layer::enemyProjectile);
                                     root.add<MoverBullet>().Lifetime = 2;
                                 }});
    launcher.isDestructionWeapon = true;
    launcher.Shoot(8);
    runSeconds(1);
    // The argument of Shoot() is the damage: 8 points off 100. The launcher was never turned
    // towards the player, so a hit shows that it aimed by itself.
    EXPECT_EQ(level().playerHealth, 92);
}

TEST_F(ProjectileTest, ASeekerLocksOnTheNearestEnemyAheadAndItsMissileHomes) {
    soldierAt({0, 0, 60});
    // This soldier is closer than the chosen one but stands behind the launcher, so distance alone
    // must not decide the lock.
    soldierAt({0, 0, -10});
    EnemySoldier& nearest = soldierAt({12, 0, 40});
    WeaponLauncher& launcher = launcherAt({0, 3, 0}, {"Missile", [](Object& root) {
                                                          auto& warhead = addPayload<Damage>(root);
                                                          warhead.Explosive = true;
                                                          warhead.ExplosionRadius = 3;
                                                          auto& mover = root.add<MoverMissile>();
                                                          mover.Speed = 1200;
                                                          // No noise in the flight path makes the homing
                                                          // repeatable.
                                                          mover.Noise = {};
                                                      }});
    launcher.Seeker = true;
    runFrames(2);
    EXPECT_EQ(launcher.lockedTarget(), &nearest.object());
    launcher.Shoot(0);
    runSeconds(2.5f);
    EXPECT_TRUE(nearest.isDead);

    // After a quarter turn no soldier is ahead any more, and the lock must clear within a frame.
    launcher.object().rotate({0, 90, 0});
    runFrames();
    EXPECT_EQ(launcher.lockedTarget(), nullptr);
}

}  // namespace

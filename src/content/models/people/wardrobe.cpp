/*
 * Puts together what each person wears and carries. One function per person fills an `Outfit` from
 * palette colours and gear shapes joined with `+`, and `outfitOf` picks the function by
 * enumerator. Fields that an outfit does not name keep the defaults of `Outfit`. Outfits are
 * assembled afresh on every call, so nothing is shared between two results.
 */
#include "content/models/people/wardrobe.h"

#include "content/models/palette.h"
#include "content/models/people/gear.h"
#include "engine/platform/error.h"

namespace content::human {

using namespace gear;
using namespace palette;

namespace {

// Red goes on the headscarf, where it shows above cover, and again at the neck and on the arm.
Outfit rifleman() {
    return {.skin = skin,
            .shirt = enemyUniform,
            .trousers = enemyFatigues,
            .webbing = enemyVest,
            .onHead = headscarf(enemyRed) + faceWrap(enemyVest),
            .onChest = vest(enemyVest) + magazinePouches(desertTan) + neckScarf(enemyRed) + radio(),
            .onArms = armband(enemyRed),
            .weapon = carriedRifle(wood)};
}

// The helmet's red and the orange goggles keep the head readable as an enemy's. The bulk of 1.17,
// the plates and the backpack widen his outline.
Outfit heavy() {
    return {.skin = skin,
            .shirt = enemyUniform,
            .trousers = enemyUniform,
            .webbing = enemyVest,
            .bulk = 1.17f,
            .onHead = helmet(gunMetal, enemyRed) + goggles(dangerOrange) + faceWrap(enemyVest),
            .onChest = vest(enemyVest) + armourPlates(gunMetal, enemyRed) + magazinePouches(olive) +
                       backpack(darkOlive),
            .onArms = shoulderPlate(enemyRed),
            .weapon = carriedMachineGun()};
}

Outfit marksman() {
    // One shade for both hood and cape, so that they read as a single garment; change it here and
    // they stay matched.
    constexpr Color cloak = enemyRed.shaded(0.8f);
    // The slightest of the bulks set here, at 0.95. The orange face wrap stands out inside the
    // darker hood.
    return {.skin = skin,
            .shirt = enemyFatigues,
            .trousers = darkOlive,
            .webbing = leather,
            .bulk = 0.95f,
            .onHead = hood(cloak) + faceWrap(dangerOrange),
            .onChest = vest(enemyVest) + magazinePouches(leather) + cape(cloak),
            .weapon = carriedScopedRifle(olive)};
}

// The drill has to go with the weapon: `Drill::launcher` makes the stances put the weapon on the
// shoulder, where a rifle would be held wrongly, and without it the launcher would be held like a
// rifle.
Outfit rocketeer() {
    return {.skin = skin,
            .shirt = enemyFatigues,
            .trousers = enemyUniform,
            .webbing = enemyVest,
            .bulk = 1.05f,
            .onHead = beret(enemyRed) + beard(),
            .onChest = vest(dangerOrange) + magazinePouches(enemyVest) + backpack(enemyVest) +
                       spareRockets(),
            .weapon = carriedLauncher(),
            .drill = Drill::launcher};
}

// He carries a carbine although his drill is grenades, because that drill keeps the right hand on
// a weapon and throws with the left. The stances hold it as they would a rifle.
Outfit grenadier() {
    return {.skin = darkSkin,
            .shirt = enemyRed,
            .trousers = enemyFatigues,
            .webbing = enemyVest,
            .rolledSleeves = true,
            .onHead = headband(dangerOrange),
            .onChest = vest(enemyVest) + grenadeBelt() + backpack(leather),
            .weapon = carriedCarbine(),
            .drill = Drill::grenades};
}

// Wears teal where the enemies wear red or orange, on the helmet and at the neck. Keep those two
// colours off him, or he will be taken for one of them.
Outfit friendly() {
    return {.skin = skin,
            .shirt = playerUniform,
            .trousers = playerUniform,
            .webbing = darkOlive,
            .onHead = helmet(olive, teal),
            .onChest = vest(darkOlive) + magazinePouches(desertTan) + neckScarf(teal) +
                       backpack(desertTan) + radio(),
            .weapon = carriedRifle(polymer)};
}

// Has the marksman's kind of rifle in another colour; the wide hat, rolled sleeves and bedroll
// tell the two apart.
Outfit poacher() {
    return {.skin = skin,
            .shirt = plum,
            .trousers = indigo.shaded(0.8f),
            .webbing = leather,
            .rolledSleeves = true,
            .onHead = bushHat(leather, dangerOrange) + beard(),
            .onChest = vest(wood) + cartridgeBelt() + neckScarf(enemyRed) + bedroll(olive),
            .weapon = carriedScopedRifle(darkWood)};
}

/// The only enemy in white, so that he is known at a glance among his guard.
Outfit colonel() {
    // The bulk of 1.2 is the largest set here, just above the heavy's 1.17, and both carry the
    // same machine gun.
    return {.skin = skin,
            .shirt = whitewash,
            .trousers = enemyVest,
            .webbing = leather,
            .bulk = 1.2f,
            .onHead = peakedCap(whitewash, enemyRed) + beard(),
            .onChest = vest(whitewash) + medals() + cartridgeBelt() + neckScarf(enemyRed),
            .onArms = shoulderPlate(brass),
            .weapon = carriedMachineGun()};
}

}  // namespace

// A new enumerator needs a case here. With no default label, a compiler that warns about unhandled
// enumerators can point out the gap.
Outfit outfitOf(Person person) {
    switch (person) {
        case Person::rifleman:
            return rifleman();
        case Person::heavy:
            return heavy();
        case Person::marksman:
            return marksman();
        case Person::rocketeer:
            return rocketeer();
        case Person::grenadier:
            return grenadier();
        case Person::friendly:
            return friendly();
        case Person::poacher:
            return poacher();
        case Person::colonel:
            return colonel();
    }
    // Reached when the value matches no case, such as a number cast to `Person`.
    throw engine::Error("There is no outfit {}", static_cast<int>(person));
}

}  // namespace content::human

/*
 * Lists the machines for the gallery, where each entry pairs a name with a function that builds
 * the exhibit under the root it is given.
 */
#include "content/gallery.h"
#include "content/models/machines/machine_models.h"
#include "content/models/machines/mounted_weapons.h"

namespace content::machines {

using namespace engine;

GallerySheet machinesSheet() {
    const auto emplacement = [](Object& root) {
        addGunPit(root.addChild("Pit"));
        addTurretModel(root);
    };
    // Joins a platform and a weapon on one pivot. The inner lambda must capture by copy, because
    // it runs after the outer call's parameters are gone.
    const auto manned = [](auto addPlatform, auto addWeapon) {
        return [=](Object& root) {
            Object& pivot = root.addChild("Pivot", {0, truckPivotHeight, 0});
            addPlatform(pivot);
            addWeapon(pivot);
        };
    };
    return {"machines",
            {{{"Tank", addTankModel}},
             {{"Armoured car", addArmouredCarModel}},
             {{"Helicopter", addHelicopterModel}},
             {{"Emplacement", emplacement}},
             {{"Jet", addJetModel}},
             {{"Gun truck", manned(addGunTruck, addTwinGuns)}},
             {{"Heavy gun", manned(addNest, addHeavyGun)}},
             {{"Missile post", manned(addNest, addMissileLauncher)}}}};
}

}  // namespace content::machines

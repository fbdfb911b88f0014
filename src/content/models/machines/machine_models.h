#pragma once

#include "engine/mesh/shape.h"
#include "engine/scene/object.h"

namespace content {
struct GallerySheet;
}

namespace content::machines {

/// A box of a model, for its colliders.
struct Bulk {
    engine::Vec3 size;
    engine::Vec3 centre;
};

/// What was added for an enemy machine. The muzzles look along their shots.
struct MachineModel {
    engine::Object& body;  ///< Holds all the rest.
    engine::Object& nozzle;
    engine::Object& gunMuzzle;
    engine::Object& rocketMuzzle;
    std::vector<Bulk> bulks;  ///< The main one first.
};

/// These three stand on their root.
MachineModel addTankModel(engine::Object& root);
MachineModel addArmouredCarModel(engine::Object& root);
/// The gun that stands in an emplacement's pit.
MachineModel addTurretModel(engine::Object& root);
/// Its root is in the middle of its cabin.
MachineModel addHelicopterModel(engine::Object& root);

/// What is left of that gun.
engine::MeshPtr turretWreck();
/// The concrete ring that it stands in, as static scenery.
void addGunPit(engine::Object& root);

/// Both are centred, and fly along z.
void addJetModel(engine::Object& root);
engine::MeshPtr aerialBomb();

GallerySheet machinesSheet();

}  // namespace content::machines

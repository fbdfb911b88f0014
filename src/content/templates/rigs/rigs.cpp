/*
 * Keeps one table of the player's bodies, in which the row's index is the rig's id. `addRigs` goes
 * through it in order: it makes a root, gives it the parts common to the rigs, and lets the row's
 * own builder do the rest. The other functions look up one fact by id.
 */
#include "content/templates/rigs/rigs.h"

#include <array>

#include "content/models/machines/mounted_weapons.h"
#include "content/templates/rigs/kit_rig.h"
#include "content/templates/rigs/mounted_rigs.h"
#include "content/templates/rigs/soldier_rig.h"
#include "engine/scene/scene.h"
#include "game/core/layers.h"
#include "game/core/tags.h"
#include "game/player/all_game_controllers.h"
#include "game/player/player_health.h"
#include "game/weapons/weapon_controller.h"

namespace content {

using namespace engine;
using namespace game;

namespace {

enum class Travel { none, walks, rides };

struct RigKind {
    const char* name;
    float height;  ///< Metres from the ground to its root.
    /// Fills a root that has its `WeaponController` and `PlayerHealth`. Returns the camera's
    /// object.
    Object& (*build)(Object& root);
    // The cover soldier leaves this at `none`: he moves between covers, but is neither steered on
    // foot nor carried along a path.
    Travel travel = Travel::none;
};

/// By rig id.
constexpr std::array rigKinds{
    RigKind{"playerController", 0.05f, buildKitRig, Travel::walks},
    RigKind{"HeavyGun", machines::nestPivotHeight, buildHeavyGunRig},
    RigKind{"MissilePost", machines::nestPivotHeight, buildMissilePostRig},
    RigKind{"GunTruck", machines::truckPivotHeight, buildTruckRig, Travel::rides},
    RigKind{"DoorGun", 0, buildHelicopterRig, Travel::rides},
    RigKind{"Soldier", soldierRigHeight, buildSoldierRig, Travel::walks},
    RigKind{"CoverSoldier", soldierRigHeight, buildCoverRig},
};
// This checks the number of rows and not their order, which must follow the ids in the header: the
// truck's row, for one, has to stay at index 3.
static_assert(rigKinds.size() == coverRig + 1);

}  // namespace

AllGameControllers& addRigs(Scene& scene) {
    auto& rigs = scene.create("AllGameControllers").add<AllGameControllers>();
    for (const RigKind& kind : rigKinds) {
        Object& root = scene.create(kind.name);
        root.setActive(false);
        root.tag = tag::player;
        root.setLayer(layer::player);
        // It has to be added before `build`, whose own children would otherwise come first.
        root.addChild("Heading");  // Placing a rig turns its first child a second time.
        root.add<PlayerHealth>();
        // Both lists grow by one entry a row, so a rig's id finds its controller and its camera
        // alike. `build` comes after the controller, which the mounted rigs require.
        rigs.allControllers.emplace_back(root.add<WeaponController>());
        rigs.allControllersCameras.emplace_back(kind.build(root));
    }
    rigs.mainThirdPerson = rigs.allControllers.front()->object();
    return rigs;
}

int rigCount() {
    return static_cast<int>(rigKinds.size());
}

// `at` throws `std::out_of_range` for an id outside the table. A negative id becomes a huge index
// and throws too.
bool rigRides(int id) {
    return rigKinds.at(id).travel == Travel::rides;
}

bool rigWalks(int id) {
    return rigKinds.at(id).travel == Travel::walks;
}

float rigHeight(int id) {
    return rigKinds.at(id).height;
}

}  // namespace content

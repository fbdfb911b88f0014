/*
 * Defines the things lying in a level that the player walks into: weapons, ammunition, grenades
 * and ammunition crates. A pickup is a root with a lit ring and a trigger sphere, a model shown
 * above it, and the game script that reacts to the touch. Weapon pickups work out their load as
 * they are spawned, from the store's catalogue where the gun is listed there. Crates stand on the
 * ground instead of hovering, and one variant looks for free ground beside its spawn point as it
 * starts.
 */
#include "content/templates/weapons/pickups.h"

#include <algorithm>
#include <functional>
#include <vector>

#include "content/models/palette.h"
#include "content/models/weapons/ammunition.h"
#include "content/models/weapons/weapon_models.h"
#include "content/screens/kit/theme.h"
#include "content/sounds/world_sounds.h"
#include "content/templates/weapons/weapon_kinds.h"
#include "engine/mesh/solids.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/game_time.h"
#include "engine/scene/resources.h"
#include "engine/scene/scene.h"
#include "engine/ui/world_bar.h"
#include "game/core/game_controller.h"
#include "game/core/layers.h"
#include "game/core/tags.h"
#include "game/economy/weapon_manager_store.h"
#include "game/weapons/add_weapon_with_ammo.h"
#include "game/weapons/kit_pickups.h"
#include "game/world/ammo_crate.h"
#include "game/world/pick_up_handler.h"

namespace content {

using namespace engine;
using namespace game;
using weapons::Model;

namespace {

constexpr float hoverHeight = 0.9f;  // Metres.

/// Turns and bobs its object, to catch the eye.
class Hover final : public Component {
public:
    void onFrame() override {
        // Both values come straight from the game time, so no error builds up. One turn takes 360
        // / 80 = 4.5 seconds, and the height swings between 0.84 and 0.96 metres above the parent,
        // replacing the local position set at creation.
        object().setLocalEuler({0, now() * 80, 0});
        object().setLocalPosition(axis::up * (hoverHeight + 0.06f * std::sin(now() * 2.5f)));
    }
};

/// The volume that is walked into, over a lit ring on the ground.
void addSpot(Object& root, Color color) {
    const Shape ring = lathe({{0.55f, 0.02f}, {0.62f, 0.02f}, {0.585f, 0.09f}, {0.55f, 0.02f}}, 18);
    root.add<MeshRenderer>(ring.painted(color).mesh(), Material{.shading = Shading::emissive});
    // Centred 0.9 metres up with a radius of 0.9, so the sphere just touches the ground. As a
    // trigger it does not count as an obstacle in `isClear` below.
    root.add<SphereCollider>(0.9f, axis::up * hoverHeight).setTrigger(true);
}

/// Shows the shape about `length` metres long, whatever its true size.
void addHovering(Object& root, const Shape& shape, float length) {
    const Bounds bounds = shape.bounds();
    // Centred first, so that the item turns about its middle. `length` is measured along the
    // diagonal of the bounds: a shape with a diagonal of 2 and a `length` of 0.7 is scaled by
    // 0.35.
    const Shape shown = shape.moved(-bounds.centre()).scaled(length / glm::length(bounds.size()));
    Object& item = root.addChild("Item", axis::up * hoverHeight);
    item.add<MeshRenderer>(shown.mesh(), Material{.gloss = weapons::gloss}).contactShadow = 0.35f;
    item.add<Hover>();
}

/// A gun of the catalogue is found with half the reserve that it is sold with.
void setLoad(AddWeaponWithAmmo& pickup) {
    // Ids from `storeGunCount` upwards are not looked up in the catalogue. They get a fixed load:
    // 12 rounds with 36 in reserve, or one tank and three more for the flamethrower.
    if (pickup.gunId >= weapons::storeGunCount) {
        const bool burns = static_cast<Model>(pickup.gunId) == Model::flamethrower;
        pickup.clipSize = burns ? flamethrowerTank : 12;
        pickup.ammos = pickup.clipSize * 3;
        return;
    }
    // Needs the hub's weapon manager with its gun list filled, so `setLoad` belongs in the
    // spawning function and not in the definition of the resource.
    const GunModel& gun = hub().weaponManager->gunModels.at(pickup.gunId);
    pickup.clipSize = roundToInt(gun.GetUpgradeItemById(clipSizeUpgrade).GetItemValuesById(0));
    pickup.ammos = roundToInt(gun.GetUpgradeItemById(totalBulletsUpgrade).GetItemValuesById(0) / 2);
    pickup.gunName = gun.name;
    pickup.SetGunName();
}

void showWeapon(Object& root, int id) {
    const Shape& shape = weapons::bareWeapon(static_cast<Model>(id)).shape;
    addSpot(root, palette::hazardYellow);
    // Evens out the sizes: a weapon with a diagonal of 0.2 is shown at 0.6, one of 1.2 at 1.35.
    // Below 1.8 the weapon appears larger than it is, above that smaller.
    addHovering(root, shape, 0.45f + 0.75f * length(shape.bounds().size()));
}

Template spareWeaponPickup(int id) {
    return {"SpareWeaponPickup", [id](Object& root) {
                showWeapon(root, id);
                root.add<TriggerWeapon>().weaponNumber = id;
            }};
}

Template weaponPickup(int id, bool fromStore) {
    return {"WeaponPickup", [id, fromStore](Object& root) {
                showWeapon(root, id);
                auto& pickup = root.add<AddWeaponWithAmmo>();
                pickup.gunId = id;
                pickup.shouldUnlockFromStore = fromStore;
                // Reads `gunId`, so that has to be set before.
                setLoad(pickup);
            }};
}

// Width, height and depth. Chest, band, lid and the rounds' height are all derived from it, but
// the spacing of the rounds is not, and has to be adjusted by hand if the box changes.
constexpr Vec3 boxSize{0.62f, 0.3f, 0.36f};

Shape openBox() {
    const Shape chest = box(boxSize, 0.02f).standing().painted(palette::olive);
    // Wider and deeper than the chest by 0.01, so it stands out by 0.005 on each side and does not
    // share a surface with it.
    const Shape band =
        box({boxSize.x + 0.01f, 0.06f, boxSize.z + 0.01f}).moved(0, boxSize.y / 2, 0);
    // Uses the box's depth as its height, then leans by 20 degrees and is moved to the top edge at
    // +z, like a lid on its hinge.
    const Shape lid = box({boxSize.x, boxSize.z, 0.04f}, 0.012f).standing().turned(20, 0, 0);
    // The chest is a solid block; painting its upward faces in the interior colour makes it look
    // open.
    return chest.paintedFacing(axis::up, palette::interior, 10) +
           band.painted(palette::hazardYellow) +
           lid.moved(0, boxSize.y, boxSize.z / 2).painted(palette::darkOlive);
}

/// Two rows, standing in that box.
Shape cartridges() {
    const Shape cartridge = weapons::rifleRound().scaled(3.5f).turned(-90, 0, 0);
    // Seven rounds at 0.075 span 0.45, hence the shift by -0.225 to centre them. The two rows end
    // up at z = -0.07 and 0.06.
    return cartridge.repeated(7, {0.075f, 0, 0})
        .repeated(2, {0, 0, 0.13f})
        .moved(-0.225f, boxSize.y + 0.02f, -0.07f);
}

Template ammunitionPickup() {
    return {"AmmunitionPickup", [](Object& root) {
                addSpot(root, palette::paleTeal);
                addHovering(root, openBox() + cartridges(), 0.7f);
                root.add<PickUpHandler>().pickUpSound = sounds::pickUp();
            }};
}

void buildAmmoCrate(Object& root) {
    constexpr float scale = 1.45f;
    addSpot(root, palette::paleTeal);
    root.addChild("Box").add<MeshRenderer>(openBox().scaled(scale).mesh()).contactShadow = 0.6f;
    auto& crate = root.add<AmmoCrate>();
    crate.sound = sounds::pickUp();
    // The rounds are an object apart from the box, so the crate's script can treat them
    // separately. They take the same scale as the box, or they would no longer fit in it.
    crate.contents = root.addChild("Rounds");
    crate.contents->add<MeshRenderer>(cartridges().scaled(scale).mesh());
    crate.marker = root.addChild("Marker", {0, 1.3f, 0});
    auto& sign = crate.marker->add<WorldBar>();
    sign.size = {60, 60};
    // Bar and track show the same picture.
    sign.bar = sign.track = iconSprite("ammo", theme::green);
}

/// As it starts, its object steps a few metres aside, the first way that is open and level, and
/// if it can, clear of scrub, whose bushes have no colliders of their own to keep it out.
class StepAside final : public Component {
public:
    void onStart() override {
        std::vector<Object*> bushes = scene().findAllByTag(tag::nodecal);
        // The tag is shared with other things, so the name picks out the bushes.
        std::erase_if(bushes, [](const Object* piece) { return piece->name != "scrub"; });
        const auto isBare = [&](Vec3 ground) {
            return std::ranges::none_of(bushes, [&](const Object* bush) {
                const Vec3 apart = bush->position() - ground;
                // Measures on the ground plane, ignoring height, and compares squares to avoid a
                // root: a bush nearer than 1.6 metres gives less than 2.56.
                return apart.x * apart.x + apart.z * apart.z < clearance * clearance;
            });
        };
        // A spot among bushes is better than none, so the second round drops that condition. If it
        // fails too, the object stays where it was spawned.
        if (!stepTo(isBare)) stepTo([](Vec3) { return true; });
    }

private:
    static constexpr float away = 3;          // Metres.
    static constexpr float clearance = 1.6f;  ///< Metres from the foot of a bush.

    // Tries the directions in turn and moves the object at the first that passes; returns false
    // with the object untouched when none does.
    bool stepTo(const std::function<bool(Vec3)>& isBare) {
        const Vec3 knee = position() + axis::up * 0.4f;
        // Degrees from the object's own facing: to the sides first, then backwards, and nearly
        // straight ahead as a last resort.
        for (const float turn : {70.0f, -70.0f, 110.0f, -110.0f, 180.0f, 30.0f, -30.0f}) {
            const Vec3 way = rotation() * euler(0, turn, 0) * axis::forward;
            // Looks 0.7 metres past the target, 3.7 in all, so that the object does not end up
            // against a wall.
            if (physics().raycast(knee, way, away + 0.7f, mask::solid)) continue;
            // Starts 0.4 metres above the spawn height and goes down 0.9, so ground more than 0.5
            // below is not found, which rules out ledges and pits.
            const auto ground = physics().raycast(knee + way * away, -axis::up, 0.9f, mask::solid);
            if (!ground || !isClear(ground->point) || !isBare(ground->point)) continue;
            object().setPosition(ground->point);
            object().setForward(way);
            return true;
        }
        return false;
    }

    // The sphere spans from 0.1 to 1.8 metres above the ground, so level ground does not touch it.
    // A plane tilted by more than about 26 degrees does, which rejects steep slopes too. Triggers
    // are ignored.
    static bool isClear(Vec3 ground) {
        const auto near = physics().overlapSphere(ground + axis::up * 0.95f, 0.85f, mask::solid);
        return std::ranges::all_of(near, [](const auto& found) { return found->isTrigger(); });
    }
};

Template grenadePickup() {
    return {"GrenadePickup", [](Object& root) {
                addSpot(root, palette::paleTeal);
                addHovering(root, weapons::grenade(), 0.45f);
                root.add<grenadepickup>();
            }};
}

}  // namespace

Template ammoCrateNearby() {
    return {"AmmoCrate", [](Object& root) {
                buildAmmoCrate(root);
                root.add<StepAside>();
            }};
}

void definePickupResources() {
    for (int id = 0; id < weapons::weaponCount; ++id) {
        // The id is captured by value, because the function outlives the loop.
        resources().define<Template>(fmt::format("Props/Weapon/{}", id),
                                     [id] { return weaponPickup(id, false); });
        resources().define<Template>(fmt::format("Props/SpareWeapon/{}", id),
                                     [id] { return spareWeaponPickup(id); });
    }
    // Stops at the guns of the catalogue, so `setLoad` finds an entry for each of these ids.
    for (int id = 0; id < weapons::storeGunCount; ++id) {
        resources().define<Template>(fmt::format("Props/StoreWeapon/{}", id),
                                     [id] { return weaponPickup(id, true); });
    }
    resources().define<Template>("Props/Ammunition", ammunitionPickup);
    resources().define<Template>("Props/AmmoCrate", [] {
        return Template{"AmmoCrate", buildAmmoCrate};
    });
    resources().define<Template>("Props/Grenade", grenadePickup);
}

}  // namespace content

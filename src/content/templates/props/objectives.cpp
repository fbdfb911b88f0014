/*
 * Builds the targets that are there to be demolished. A shared builder stands an intact hull and a
 * hidden, burning wreck in the same place, and adds a beacon, a marker and a health bar.
 * Demolition gets references to the hull, the wreck, the marker and the bar, which are the parts
 * that change as the target is destroyed. The functions at the end only choose a model and its
 * numbers.
 */
#include "content/models/effects/effects.h"
#include "content/models/palette.h"
#include "content/models/props/prop_models.h"
#include "content/screens/hud/radar.h"
#include "content/screens/kit/readouts.h"
#include "content/sounds/world_sounds.h"
#include "content/templates/props/prop_parts.h"
#include "content/templates/props/props.h"
#include "engine/mesh/solids.h"
#include "game/world/demolition.h"
#include "game/world/shimmer.h"

namespace content::props {

using namespace engine;
using namespace game;

namespace {

constexpr float markerHeight = 4.4f;  // Metres.

struct Charge {
    float health;
    float size;   ///< Metres across its fireball.
    float reach;  ///< Metres within which it kills.
};

void addBeacon(Object& hull, Vec3 place) {
    // A child of the hull, so it disappears when the hull does.
    Object& beacon = hull.addChild("Beacon", place);
    beacon.add<MeshRenderer>(sphere(0.16f, 6).mesh(),
                             Material{.tint = palette::blood, .shading = Shading::emissive});
    auto& blink = beacon.add<SetShaderColor>();
    // The same colour as the material's tint, so the blinking starts without a jump.
    blink.defaultColor = palette::blood;
    blink.colorToChase = palette::lamp;
    blink.repeatRate = 1;
    blink.colorChangeSpeed = 0.3f;
}

/// Like an enemy's marker it shows through walls, but is an amber target.
void addMarker(Demolition& objective) {
    // Hangs on the objective itself and not on the hull, so hiding the hull does not hide it.
    objective.marker = objective.object().addChild("Marker", axis::up * markerHeight);
    Object& icon = objective.marker->addChild("Icon", {0, 0.7f, 0});
    // A WorldBar used as a badge: the dark plate is its track and the amber icon its bar.
    auto& badge = icon.add<WorldBar>();
    badge.size = {96, 96};
    badge.track = iconSprite("objective-plate", palette::soot);
    badge.bar = iconSprite("objective", theme::amber);
    addBlip(*objective.marker, Blip::objective);
    objective.healthBar = kit::healthBar(*objective.marker, {0, -0.5f, 0});
    // Only the bar starts hidden; the icon beside it shows from the beginning.
    objective.healthBar->object().setActive(false);
}

// The builder runs after this call has returned, when `model` may be gone, so it captures copies
// of the heart, the beacon and the baked parts and keeps no reference.
Template objective(std::string name, const ObjectiveModel& model, Charge charge) {
    return {std::move(name), [intact = baked("Hull", model.intact, scenery::Surface::metal),
                              wreck = baked("Wreck", model.wreck, scenery::Surface::metal),
                              blast = blastEffect(charge.size, model.heart.y, charge.reach),
                              heart = model.heart, beacon = model.beacon, charge](Object& root) {
                root.add<SpecialTaskObject>().health = charge.health;
                auto& demolition = root.add<Demolition>();
                addMarker(demolition);

                Object& hull = intact.standIn(root);
                addBeacon(hull, beacon);
                // The explosion sits on the hull, while the health and Demolition are on the root
                // and outlast it.
                demolition.hull = hull.add<ObstacleExplosion>();
                demolition.hull->Explosive = true;
                demolition.hull->ExplosionRadius = charge.reach;
                demolition.hull->particleEffect = blast;

                demolition.wreck = wreck.standIn(root);
                // The fire and its sound are added below as children of the wreck, so they wait
                // with it. The sound plays on enable, and so starts when the wreck is shown.
                demolition.wreck->setActive(false);
                // A sixth of the fireball: about 1.8 m for the fuel store and 1 m for the mast.
                Object& fire = effects::addFire(*demolition.wreck, charge.size / 6);
                // Halves the whole vector, so the fire sits lower than the blast and also nearer
                // the middle.
                fire.setLocalPosition(heart / 2.0f);
                addWorldSound(fire, sounds::burning()).loop = true;
            }};
}

}  // namespace

Template fuelStoreObjective() {
    // Size is a width and reach a radius: the fireball extends some 5.5 m from its middle, but the
    // blast kills out to 10.
    return objective("FuelStore", fuelStore(), {.health = 300, .size = 11, .reach = 10});
}

Template radioMastObjective() {
    return objective("RadioMast", radioMast(), {.health = 400, .size = 6, .reach = 6});
}

Template ammunitionDumpObjective() {
    return objective("AmmunitionDump", ammunitionDump(), {.health = 350, .size = 10, .reach = 9});
}

}  // namespace content::props

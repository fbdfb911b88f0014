/*
 * One table drives the file: a row gives a resource path, the function that makes its template,
 * and a role. Registration goes through the whole table, `isObjective` looks a path up among the
 * rows marked as objectives, and the gallery sheet takes the rows that can be seen.
 */
#include "content/templates/props/props.h"

#include <algorithm>

#include "content/models/props/prop_models.h"
#include "content/templates/props/prop_parts.h"
#include "engine/scene/resources.h"

namespace content::props {

using namespace engine;

namespace {

enum class Role { plain, objective, unseen };

struct Kind {
    const char* path;
    Template (*make)();
    Role role = Role::plain;
};

constexpr Kind kinds[]{
    {"Props/Drum", drum},
    {"Props/GasBottle", gasBottleProp},
    {"Props/Crate", crateProp},
    {"Props/Lamp", lamp},
    {"Props/FuelStore", fuelStoreObjective, Role::objective},
    {"Props/RadioMast", radioMastObjective, Role::objective},
    {"Props/AmmunitionDump", ammunitionDumpObjective, Role::objective},
    {"Props/Door", door},
    {"Props/Ladder", ladder},
    {"Props/Saw", saw},
    {"Props/Water", water},
    {"Props/Creature", creature},
    {"Props/Tripwire", tripwire, Role::unseen},
    {"Props/Checkpoint", checkpoint, Role::unseen},
};

// The mesh is baked here, outside the lambda, so the exhibit holds the mesh and no reference to
// `model`, which need not outlive this call.
Exhibit wreckOf(const ObjectiveModel& model) {
    return {{"Wreck",
             [mesh = baked(model.wreck.body)](Object& root) { root.add<MeshRenderer>(mesh); }}};
}

}  // namespace

void defineResources() {
    for (const Kind& kind : kinds) resources().define<Template>(kind.path, kind.make);
}

bool isObjective(std::string_view path) {
    return std::ranges::any_of(
        kinds, [&](const Kind& kind) { return kind.role == Role::objective && path == kind.path; });
}

GallerySheet sheet() {
    GallerySheet props{"props"};
    for (const Kind& kind : kinds) {
        // A gate has nothing to show. The objectives pass this test, so they appear twice: whole
        // here, and as wrecks from the loop below.
        if (kind.role != Role::unseen) props.exhibits.push_back({kind.make()});
    }
    for (auto model : {fuelStore, radioMast, ammunitionDump}) {
        props.exhibits.push_back(wreckOf(model()));
    }
    return props;
}

}  // namespace content::props

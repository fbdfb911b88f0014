/*
 * Turns the animals of a level file into spawns that wait until their location is entered. An
 * entry is merged with its kind into a Placed, whose flags are counted to check hunts and whose
 * spec and pose go into the callback. File locations are matched to the organiser's by position,
 * so both lists need the same order. One navigation mesh is added at the end if a location had an
 * animal list.
 */
#include "content/levels/wildlife.h"

#include "content/levels/cues.h"
#include "content/templates/animals.h"
#include "engine/nav/nav_mesh.h"
#include "game/core/layers.h"
#include "game/level/level_organiser.h"

namespace content {

using namespace engine;
using namespace game;

namespace {

constexpr int preyType = 2;

struct Placed {
    AnimalSpec spec;
    Pose pose;
    bool marked;
    bool beast;
};

animals::Species readSpecies(const DataNode& name) {
    for (animals::Species species : animals::allSpecies) {
        if (nameOf(species) == name.text()) return species;
    }
    name.fail("there is no such model");
}

Placed readAnimal(const DataNode& entry, const DataNode& kinds, const LevelSite& site) {
    entry.allowOnly({"kind", "at", "turn", "faces", "to", "marked", "does", "health", "walkSpeed",
                     "runSpeed", "attackTime", "attackDistance"});
    const DataNode kind = kinds[entry["kind"].text()];
    if (!kind.exists()) entry["kind"].fail("animals.json has no such kind");
    // The entry's own value wins over the kind's: health 50 in the entry beats 80 in the kind.
    // Beast and model come from the kind alone.
    const auto field = [&](std::string_view name) {
        return (entry.has(name) ? entry : kind)[name];
    };

    const int id = entry["marked"].booleanOr(false) ? CommonAnimalModel::markedId
                                                    : kind["id"].integerIn(1, 99);
    const bool beast = kind["beast"].boolean();
    const int behaviour =
        field("does").choice<int>({{"roam", 1}, {"attack", 2}, {"attackFromAfar", 3}, {"hunt", 4}});
    // Id, type and behaviour are joined by underscores: prey with id 7 that hunts gets "7_2_4".
    AnimalModelMeta meta{
        .modelMetaId =
            fmt::format("{}_{}_{}", id, beast ? CommonAnimalModel::beastType : preyType, behaviour),
        .walkSpeed = field("walkSpeed").numberIn(0.1f, 30),
        .runSpeed = field("runSpeed").numberIn(0.1f, 30)};
    if (field("attackTime").exists()) meta.attackTime = field("attackTime").numberIn(1, 60);
    if (field("attackDistance").exists()) {
        meta.stopAtDistanceToPlayer = field("attackDistance").numberIn(1, 60);
    }
    // Without "to", the spec's point is the place where the animal appears.
    return {{readSpecies(kind["model"]), meta, field("health").numberIn(1, 1e5f),
             site.point(entry[entry.has("to") ? "to" : "at"])},
            site.pose(entry),
            id == CommonAnimalModel::markedId,
            beast};
}

void addNavMesh(const DataNode& range, const LevelSite& site) {
    constexpr Vec3 relief{0, 12, 0};  // Metres that the ground may rise and fall.
    // The corners may come in either order: (10, 0, -5) and (-20, 0, 30) give a box from (-20,
    // -12, -5) to (10, 12, 30).
    const Vec3 corner = site.point(range[0]), opposite = site.point(range[1]);
    auto& mesh = site.holder()
                     .addChild("AnimalRange")
                     .add<NavMesh>(Bounds{glm::min(corner, opposite) - relief,
                                          glm::max(corner, opposite) + relief});
    mesh.layers = mask::solid;
    mesh.agentRadius = 0.8f;
    mesh.cellSize = 0.4f;
}

}  // namespace

void addWildlife(const DataNode& file, const LevelSite& site, LevelOrganiser& level) {
    const DataNode kinds = DataNode::load("animals.json");
    bool anyAnimal = false;
    // Not reset between locations, unlike `marked`: prey placed in location 1 still fails a hunt
    // in location 2.
    int preySoFar = 0;
    int number = 0;
    for (const DataNode& location : file["locations"].items()) {
        // The increment comes before the skip below, so locations without animals count too. After
        // it `number` is one-based, as whenEntered is given it: index 0 goes with 1.
        const SingleLocationWaveMeta& targets = level.locationWavesMeta.locationsMeta[number++];
        if (!location.has("animals")) continue;
        anyAnimal = true;
        int marked = 0;
        for (const DataNode& entry : location["animals"].items()) {
            const Placed animal = readAnimal(entry, kinds, site);
            marked += animal.marked;
            preySoFar += !animal.marked && !animal.beast;
            // A copy is captured, as `animal` ends with this pass of the loop.
            whenEntered(level, number, [animal] {
                spawn(animalTemplate(animal.spec), animal.pose.position, animal.pose.rotation);
            });
        }
        // Any kill report clears a location that has no targets.
        if (targets.totalCount + targets.objectiveTaskCount == 0 &&
            (marked != 1 || preySoFar > 0)) {
            location["animals"].fail("a hunt needs one marked animal, and no other prey");
        }
    }
    if (anyAnimal) addNavMesh(file["range"], site);
}

}  // namespace content

/*
 * Gathers from the scene what there is to shoot at, and finds which point of it can be seen. Each
 * helper takes one kind of component, skips those that do not count, and appends a target whose
 * spots are world positions worked out during the call. The list is a snapshot: once things move
 * its spots are out of date, and it has to be gathered again.
 */
#include "autoplay/targets.h"

#include "engine/physics/physics.h"
#include "engine/scene/scene.h"
#include "game/core/layers.h"
#include "game/enemies/animals/animal_controller.h"
#include "game/enemies/machines/armed_machine.h"
#include "game/enemies/soldiers/enemy_soldier.h"
#include "game/world/demolition.h"

namespace drive {

using namespace engine;
using namespace game;

namespace {

void addSoldiers(std::vector<Target>& targets) {
    for (EnemySoldier* soldier : scene().findAll<EnemySoldier>()) {
        if (soldier->isDead) continue;
        const Vec3 head = soldier->object().child("Head").position() + axis::up * 0.08f;
        // Three quarters of the way from the soldier's position to the head spot: with that 1.6 m
        // up, the chest is at 1.2 m. It is listed first, so the head is taken only when the chest
        // is hidden.
        const Vec3 chest = lerp(soldier->position(), head, 0.75f);
        targets.push_back({&soldier->object(), {chest, head}, 0.4f});
    }
}

void addMachines(std::vector<Target>& targets) {
    for (ArmedMachine* machine : scene().findAll<ArmedMachine>()) {
        if (machine->isDead) continue;
        Target target{&machine->object(), {}, 1, true};
        for (const Collider* armour : machine->object().getAllInChildren<Collider>()) {
            target.spots.push_back(armour->position());
        }
        targets.push_back(std::move(target));
    }
}

/// The quarry, and the beasts that are after the player or the herd.
void addAnimals(std::vector<Target>& targets) {
    for (AnimalController* animal : scene().findAll<AnimalController>()) {
        const bool threatens = animal->canFollowPlayer || animal->isOtherAnimalPointed;
        if (animal->isDead() || !(animal->isMarked() || threatens)) continue;
        Object& root = animal->object();
        targets.push_back(
            {&root, {root.child("Trunk").position(), root.child("Head").position()}, 0.4f});
    }
}

void addObjectives(std::vector<Target>& targets) {
    for (Demolition* objective : scene().findAll<Demolition>()) {
        if (!objective->isWanted()) continue;
        Target target{&objective->object(), {}, 0.6f};
        for (const Collider* part : objective->hull->object().getAllInChildren<Collider>()) {
            // The centre is in the part's own space, so its pose has to carry it into the world.
            target.spots.push_back(part->object().worldPose().toWorld(part->centre()));
        }
        targets.push_back(std::move(target));
    }
}

}  // namespace

std::optional<Vec3> Target::visibleSpot(Vec3 eye) const {
    for (const Vec3& spot : spots) {
        // The ray ends at the spot, so nothing behind it matters. A spot can lie inside the
        // target's own colliders, and a hit on those must not count as cover.
        const auto hit = physics().raycast(eye, spot - eye, distance(eye, spot), mask::solid);
        if (!hit || hit->collider->object().isWithin(*root)) return spot;
    }
    return {};
}

std::vector<Target> livingTargets() {
    std::vector<Target> targets;
    addSoldiers(targets);
    addMachines(targets);
    addAnimals(targets);
    addObjectives(targets);
    return targets;
}

}  // namespace drive

/*
 * Assembles an animal from its spec: model, animation, navigation, rules, hit boxes, voice and
 * marker, all on one root object. The controller is added before the helpers that need it, since
 * hit boxes refer back to it and the voice is stored in it. Marker height and striking reach are
 * derived from the model, so they follow the size of the species.
 */
#include "content/templates/animals.h"

#include "content/models/animals/animal_model.h"
#include "content/models/palette.h"
#include "content/sounds/voices.h"
#include "content/templates/animal_acting.h"
#include "content/templates/markers.h"
#include "content/templates/sound_source.h"
#include "engine/anim/animator.h"
#include "engine/physics/collider.h"
#include "game/core/layers.h"
#include "game/core/tags.h"
#include "game/enemies/animals/animal_animation_controller.h"
#include "game/enemies/animals/animal_part_detector.h"
#include "game/enemies/model_id.h"

namespace content {

using namespace engine;
using namespace game;
using animals::Anatomy;
using animals::Species;

namespace {

void addPart(Object& bone, std::string name, AnimalController& animal) {
    bone.setLayer(layer::enemyPart);
    bone.tag = tag::flesh;
    auto& part = bone.add<AnimalPartDetector>();
    part.partName = std::move(name);
    // All parts point to the same controller, so a hit on any of them concerns one animal.
    part.animalController = animal;
}

/// The root's own box is the legs.
void addHitBoxes(AnimalController& animal, const Anatomy& body) {
    Object& root = animal.object();
    const Vec2 girth = body.chest.size;
    // This is the height of the underside of the chest: a waist at 1 m and a chest 0.6 m high
    // leave 0.7 m for the legs. The box is raised by half of that to stand on the ground.
    const float belly = body.waist.height - girth.y / 2;
    root.setLayer(layer::enemyPart);
    root.add<BoxCollider>(Vec3{girth.x, belly, body.length}, axis::up * belly / 2.0f);

    Object& trunk = root.child("Trunk");
    trunk.add<BoxCollider>(Vec3{girth * 1.15f, body.length + girth.y});
    addPart(trunk, bodyPart::body, animal);
    Object& neck = root.child("Neck");
    neck.add<SphereCollider>(body.throat.y / 2, body.neck * 0.4f);
    addPart(neck, bodyPart::body, animal);
    Object& head = root.child("Head");
    head.add<SphereCollider>(0.65f * body.skull.z, axis::forward * 0.3f * body.skull.z);
    addPart(head, bodyPart::head, animal);
}

void giveVoice(AnimalController& animal, Species species) {
    using enum sounds::Animal;
    // Indexed by Species, so the entries must keep that enum's order. A species added without an
    // entry would get a zero, which is the deer's voice.
    constexpr std::array<sounds::Animal, animals::allSpecies.size()> voices{deer, goat, deer,
                                                                            boar, lion, hyena};
    const sounds::AnimalSounds voice = sounds::animal(voices[static_cast<std::size_t>(species)]);
    animal.idleSound = {voice.call};
    animal.attackSound = {voice.attack};
    animal.hitSound = voice.hurts;
    animal.deadClips = {voice.death};
    addSoundSource(animal.object()).spatial = true;
}

/// Amber for the quarry, red for beasts and green for the herd, overhead and on the radar.
Object& addMarker(Object& root, const AnimalSpec& spec, float height) {
    const std::array ids = splitModelId(spec.meta.modelMetaId);
    Object& marker = root.addChild("Marker", axis::up * height);
    // The mark is tested before the type, so a marked beast is shown as the quarry.
    if (ids[0] == CommonAnimalModel::markedId) {
        addPointer(marker, "pointer", palette::dangerOrange, 84);
        addBlip(marker, Blip::quarry);
    } else if (ids[1] == CommonAnimalModel::beastType) {
        addPointer(marker, "paw", palette::enemyRed, 60);
        addBlip(marker, Blip::beast);
    } else {
        addPointer(marker, "shield", palette::darkLeaf, 44);
        addBlip(marker, Blip::prey);
    }
    return marker;
}

void buildAnimal(Object& root, const AnimalSpec& spec) {
    const animals::Model& model = animals::modelOf(spec.species);
    root.tag = tag::enemy;
    Object& figure = root.addChild("Figure");
    animals::addModel(figure, spec.species);
    root.add<Animator>(model.machine);
    root.add<AnimalAnimationController>();
    auto& agent = root.add<NavAgent>();
    agent.acceleration = 14;
    agent.angularSpeed = 420;

    auto& animal = root.add<AnimalController>();
    animal.refModelMeta = spec.meta;
    animal.health = spec.health;
    animal.DestinationPos = spec.firstDestination;
    addHitBoxes(animal, model.body);
    giveVoice(animal, spec.species);

    const Vec3 poll = model.skeleton.joint(animals::head);
    auto& acting = root.add<AnimalActing>();
    acting.figure = figure;
    // The marker floats 1.1 m above the head joint: a joint at 1.2 m puts it at 2.3 m.
    acting.marker = addMarker(root, spec, poll.y + 1.1f);
    // The reach runs from the root past the muzzle: a head joint 0.9 m forward and a skull of 0.4
    // m give 2.1 m. AnimalActing stops its lunge at this distance, so the victim ends up in front
    // of the mouth, not inside it.
    acting.reach = poll.z + model.body.skull.z + 0.8f;
}

}  // namespace

Template animalTemplate(const AnimalSpec& spec) {
    // The spec is captured by value, because the template may be built after the caller's spec is
    // gone.
    return {nameOf(spec.species), [spec](Object& root) { buildAnimal(root, spec); }};
}

}  // namespace content

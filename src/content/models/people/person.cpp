/*
 * Turns a `Person` into scene objects: a skinned model with its anchors, and on request an
 * animator. Both take mesh, muzzle and drill from `lookOf`, which dresses each person once and
 * shares the result among all copies.
 */
#include "content/models/people/person.h"

#include <map>

#include "content/models/people/human.h"
#include "content/models/people/soldier_clips.h"
#include "content/models/people/wardrobe.h"
#include "engine/anim/animator.h"
#include "engine/render/mesh_renderer.h"

namespace content {

using namespace engine;

namespace {

struct Look {
    MeshPtr mesh;
    Vec3 muzzle;
    human::Drill drill;
};

const Look& lookOf(Person person) {
    static std::map<Person, Look> looks;
    if (!looks.contains(person)) {
        const human::Outfit outfit = human::outfitOf(person);
        looks[person] = {dressedFigure(outfit).mesh(), outfit.weapon.muzzle, outfit.drill};
    }
    // The reference stays good when other people are added later, since a map does not move its
    // elements.
    return looks[person];
}

}  // namespace

PersonAnchors addPersonModel(Object& root, Person person) {
    const Look& look = lookOf(person);
    SkinnedMeshRenderer& renderer = addSkinnedModel(root, human::skeleton(), look.mesh);
    renderer.contactShadow = 0.5f;

    // `place` is relative to the bone, so the anchor follows it through the clips.
    const auto anchor = [&](std::string name, human::Bone bone, Vec3 place) -> Object& {
        return renderer.bones[bone].object->addChild(std::move(name), place);
    };
    // The left fist is also where the grenade bone sits at rest.
    return {look.drill == human::Drill::grenades ? anchor("Muzzle", human::leftHand, human::fist)
                                                 : anchor("Muzzle", human::weapon, look.muzzle),
            anchor("HeadAnchor", human::head, human::skull),
            anchor("BodyAnchor", human::chest, {0, 0.2f, 0})};
}

Animator& addPersonAnimator(Object& root, Person person) {
    return root.add<Animator>(soldierMachine(lookOf(person).drill));
}

}  // namespace content

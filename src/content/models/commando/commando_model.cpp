/*
 * Dresses the shared human skeleton as the player and prepares it for the clips made in two
 * halves. `addFigure` adds the skinned model, puts the waist joint between hips and chest, and
 * hangs the places for weapons on the bones. The references it returns point into the objects
 * below `root` and last no longer than they do.
 */
#include "content/models/commando/commando_model.h"

#include "content/models/palette.h"
#include "content/models/people/gear.h"
#include "content/models/people/human.h"
#include "content/models/people/outfit.h"
#include "engine/render/mesh_renderer.h"

namespace content::commando {

using namespace engine;

namespace {

/// He is mostly seen from behind, so his back carries the detail.
human::Outfit outfit() {
    using namespace human::gear;
    using namespace palette;
    return {.skin = skin,
            .shirt = playerUniform,
            .trousers = olive,
            .webbing = leather,
            .rolledSleeves = true,
            .bulk = 1.05f,
            .onHead = helmet(olive, darkMetal) + goggles(paleTeal),
            .onChest = vest(darkOlive) + magazinePouches(desertTan) + neckScarf(teal) +
                       backpack(desertTan) + radio(),
            .onArms = armband(teal)};
}

}  // namespace

Figure addFigure(Object& root) {
    // Built once and shared by all figures.
    static const MeshPtr mesh = dressedFigure(outfit()).mesh();
    SkinnedMeshRenderer& renderer = addSkinnedModel(root, human::skeleton(), mesh);
    renderer.contactShadow = 0.55f;
    const auto bone = [&](human::Bone which) -> Object& { return *renderer.bones[which].object; };
    // The grenade has a bone of its own, which stays hidden while his hands are empty.
    bone(human::grenade).setActive(false);

    Object& chest = bone(human::chest);
    // The joint takes the chest's place below the hips, read before the chest changes parents. Its
    // name must stay `waistBone`, by which the legs' clips address it.
    chest.setParent(&bone(human::hips).addChild(waistBone, chest.localPosition()));
    Object& pack = chest.addChild("Pack");
    pack.setActive(false);
    return {
        .chest = chest,
        .hand = bone(human::weapon),
        .back = chest.addChild("Sling", {-0.2f, 0.2f, -0.17f}, euler(82, 0, 0)),
        .thigh =
            bone(human::rightThigh).addChild("Holster", {0.11f, -0.08f, -0.04f}, euler(85, 0, 0)),
        .pack = pack};
}

}  // namespace content::commando

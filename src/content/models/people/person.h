#pragma once

#include "engine/math/vector.h"
#include "engine/scene/layer.h"

namespace engine {
class Animator;
class Object;
}  // namespace engine

namespace content {

struct GallerySheet;

/// The first five have the numbers of the soldier types.
enum class Person {
    rifleman = 1,
    heavy,
    marksman,
    rocketeer,
    grenadier,
    friendly,
    poacher,
    colonel
};

/// Empty objects that follow the figure's bones, for a template to hang its parts on.
struct PersonAnchors {
    engine::Object& muzzle;  ///< "Muzzle", z along the shot; a grenadier's is his throwing hand.
    engine::Object& head;    ///< "HeadAnchor", in the middle of the skull.
    engine::Object& body;    ///< "BodyAnchor", in the middle of the chest.
};

/// Colliders that fit: a sphere on the head anchor, and a box on the root that ends below it.
inline constexpr float personHeadRadius = 0.15f;
inline constexpr engine::Vec3 personBoxSize{0.56f, 1.46f, 0.44f};
inline constexpr engine::Vec3 personBoxCentre{0, 0.73f, 0};

/// Gives `root` the bones and the mesh of a person, standing at its origin. Nothing moves them yet.
PersonAnchors addPersonModel(engine::Object& root, Person person);

/// Adds the soldiers' state machine, as `human::soldierMachine` describes it.
engine::Animator& addPersonAnimator(engine::Object& root, Person person);

/// Gives the bones their joints, kinematic bodies and disabled colliders, on `layer`, ready for
/// `engine::goLimp`. If the root has a body by then, the hips hang from it and feel its push.
void addPersonRagdoll(engine::Object& root, engine::Layer layer);

/// Everyone's outfit, and the clips.
GallerySheet peopleSheet();
GallerySheet peopleClipsSheet();

}  // namespace content

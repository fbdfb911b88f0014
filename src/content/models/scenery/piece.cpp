/*
 * Gathers shapes, blockers and motions into a Piece, and stands a finished Model in the scene as
 * an object with renderers and colliders. Adding one piece to another carries its contents into
 * the outer piece's space, so nested pieces end up as one flat set.
 */
#include "content/models/scenery/piece.h"

#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "game/core/layers.h"
#include "game/core/tags.h"

namespace content::scenery {

using namespace engine;

namespace {

const char* tagOf(Surface surface) {
    using namespace game::tag;
    // Indexed by Surface, so the order must follow the enum, and a new surface needs an entry
    // here.
    constexpr std::array<const char*, 4> tags{concrete, wood, metal, nodecal};
    return tags[static_cast<std::size_t>(surface)];
}

void draw(Object& object, const MeshPtr& mesh, float distance, bool castsShadow,
          Shading shading = Shading::lit) {
    if (!mesh) return;
    auto& renderer = object.add<MeshRenderer>(mesh, Material{.shading = shading});
    renderer.isStatic = true;
    renderer.drawDistance = distance;
    renderer.castsShadow = castsShadow;
}

void addCollider(Object& object, const Blocker& blocker) {
    if (blocker.veil) {
        // A layer applies to a whole object, so the veil gets a child of its own and leaves the
        // piece's layer alone.
        Object& veil = object.addChild("Veil", blocker.centre, blocker.rotation);
        veil.setLayer(game::layer::veil);
        veil.add<BoxCollider>(blocker.size);
        return;
    }
    if (blocker.rotation == Quat{}) {
        object.add<BoxCollider>(blocker.size, blocker.centre);
        return;
    }
    Object& turned = object.addChild("Blocker", blocker.centre, blocker.rotation);
    // A shot may hit this child instead of the piece, so it needs the same tag.
    turned.tag = object.tag;
    turned.add<BoxCollider>(blocker.size);
}

}  // namespace

void Piece::block(Vec3 corner, Vec3 opposite) {
    // The corners may come in any order, since the size is made positive.
    blockers.push_back({(corner + opposite) / 2.0f, glm::abs(opposite - corner)});
}

void Piece::block(const Shape& shape) {
    const Bounds bounds = shape.bounds();
    block(bounds.min, bounds.max);
}

void Piece::addSolid(const Shape& shape) {
    body += shape;
    block(shape);
}

// The part must be another piece, as these lists grow while the part's are walked.
void Piece::add(const Piece& part, Vec3 position, float turn) {
    const Pose pose{position, euler(0, turn, 0)};
    body += part.body.placed(pose);
    detail += part.detail.placed(pose);
    glow += part.glow.placed(pose);
    hull += part.hull.placed(pose);
    for (const auto& [at, build] : part.motions) {
        motions.push_back({{pose.toWorld(at.position), pose.rotation * at.rotation}, build});
    }
    const bool square = repeat(turn, 90) == 0;  // Then a level box needs no object of its own.
    for (const auto& [centre, size, rotation, veil] : part.blockers) {
        if (square && rotation == Quat{}) {
            // Turning a size can make it negative or swap its sides: {4, 1, 0.5} at 90 degrees
            // becomes {0.5, 1, 4}. Resetting the rotation keeps the box level for later adds and
            // for addCollider.
            blockers.push_back({pose.toWorld(centre), glm::abs(pose.rotation * size), {}, veil});
        } else {
            blockers.push_back({pose.toWorld(centre), size, pose.rotation * rotation, veil});
        }
    }
}

Object& Model::standIn(Object& parent, const Pose& pose) const {
    Object& object = parent.addChild(name);
    object.setLocalPose(pose);
    // Set before the colliders, because turned blockers copy it.
    object.tag = tagOf(surface);
    draw(object, body, 0, true);
    draw(object, detail, detailDistance, !flimsy);
    draw(object, glow, 0, false, Shading::emissive);
    for (const Blocker& blocker : blockers) addCollider(object, blocker);
    if (hull) object.add<MeshCollider>(hull);
    for (const auto& [at, build] : motions) {
        build(object.addChild("Motion", at.position, at.rotation));
    }
    return object;
}

}  // namespace content::scenery

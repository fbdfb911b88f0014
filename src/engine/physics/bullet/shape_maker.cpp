/*
 * Turns a collider's form into a Bullet shape: a box, ball or capsule, or for a mesh its hull or
 * its triangles. Triangle shapes read the mesh in place, so the pointers handed out own the mesh,
 * view and tree together. The cache refers to these only weakly, and a tree goes with the last
 * shape that uses it.
 */
#include "engine/physics/bullet/shape_maker.h"

#include <btBulletCollisionCommon.h>

#include <algorithm>

#include "engine/physics/bullet/convert.h"

namespace engine {
namespace {

constexpr float thinnest = 0.001f;
constexpr float edgeRounding = 0.01f;

ShapePtr makeBox(Vec3 halfSize) {
    auto box = std::make_shared<btBoxShape>(toBullet(halfSize));
    box->setMargin(std::min(box->getMargin(), edgeRounding));
    return box;
}

ShapePtr makeCapsule(Vec3 halfSize, Axis along) {
    const int index = static_cast<int>(along);
    const float radius = halfSize[(index + 1) % 3];
    // Bullet measures the shaft between the centres of the caps: a half height of 0.9 and a radius
    // of 0.3 give 1.2.
    const float shaft = 2 * (halfSize[index] - radius);
    if (along == Axis::x) return std::make_shared<btCapsuleShapeX>(radius, shaft);
    if (along == Axis::z) return std::make_shared<btCapsuleShapeZ>(radius, shaft);
    return std::make_shared<btCapsuleShape>(radius, shaft);
}

ShapePtr makeHull(const Mesh& mesh, Vec3 scale) {
    auto hull = std::make_shared<btConvexHullShape>();
    for (const Vertex& vertex : mesh.vertices) {
        hull->addPoint(toBullet(vertex.position * scale), false);
    }
    hull->optimizeConvexHull();
    hull->setMargin(edgeRounding);
    // The points came in without updating the bounds, which include the margin, so this follows
    // both.
    hull->recalcLocalAabb();
    return hull;
}

btTriangleIndexVertexArray viewOf(const Mesh& mesh) {
    btIndexedMesh part;
    part.m_numTriangles = static_cast<int>(mesh.triangleCount());
    part.m_triangleIndexBase = reinterpret_cast<const unsigned char*>(mesh.indices.data());
    part.m_triangleIndexStride = 3 * sizeof(mesh.indices[0]);
    part.m_numVertices = static_cast<int>(mesh.vertices.size());
    part.m_vertexBase = reinterpret_cast<const unsigned char*>(&mesh.vertices[0].position);
    part.m_vertexStride = sizeof(Vertex);
    btTriangleIndexVertexArray view;
    view.addIndexedMesh(part);
    return view;
}

}  // namespace

struct ShapeMaker::MeshTree {
    explicit MeshTree(MeshPtr source)
        : mesh(std::move(source)), view(viewOf(*mesh)), shape(&view, true) {}

    // The order matters: the view points into the mesh, and the shape is built from the view.
    MeshPtr mesh;
    btTriangleIndexVertexArray view;
    btBvhTriangleMeshShape shape;
};

ShapePtr ShapeMaker::make(const ColliderShape& form, bool convex) {
    if (form.mesh) return convex ? makeHull(*form.mesh, form.halfSize) : makeTriangles(form);
    // A flat box still gets some thickness: (2, 0, 2) becomes (2, 0.001, 2). A mesh has returned
    // by now, as its half size is a scale.
    const Vec3 halfSize = glm::max(form.halfSize, thinnest);
    if (form.kind == ColliderShape::Kind::box) return makeBox(halfSize);
    if (form.kind == ColliderShape::Kind::capsule) return makeCapsule(halfSize, form.along);
    return std::make_shared<btSphereShape>(halfSize.x);
}

ShapePtr ShapeMaker::makeTriangles(const ColliderShape& form) {
    // A live tree owns its mesh, so the address used as key cannot have passed to another mesh.
    std::shared_ptr<MeshTree> tree = trees_[form.mesh.get()].lock();
    if (!tree) {
        // This also drops the empty entry that the lookup above may have made.
        std::erase_if(trees_, [](const auto& entry) { return entry.second.expired(); });
        trees_[form.mesh.get()] = tree = std::make_shared<MeshTree>(form.mesh);
    }
    if (form.halfSize == Vec3{1}) return {tree, &tree->shape};

    struct Scaled {
        Scaled(std::shared_ptr<MeshTree> source, Vec3 scale)
            : tree(std::move(source)), shape(&tree->shape, toBullet(scale)) {}
        std::shared_ptr<MeshTree> tree;
        btScaledBvhTriangleMeshShape shape;
    };
    const auto scaled = std::make_shared<Scaled>(tree, form.halfSize);
    return {scaled, &scaled->shape};
}

}  // namespace engine

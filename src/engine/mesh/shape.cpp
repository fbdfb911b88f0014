/*
 * Edits lists of faces and turns them into a mesh. Most operations go through withFaces or
 * withCorners, which work on a copy and leave the source alone. Faces share no corners, so
 * whatever moves a corner must depend on its position alone, or neighbouring faces come apart.
 * Winding carries the outward side, so a reflection has to be followed by insideOut.
 */
#include "engine/mesh/shape.h"

#include <algorithm>
#include <cmath>

#include "engine/math/random.h"

namespace engine {
namespace {

/// The same numbers for the same point, however it was reached.
Random randomAt(Vec3 point, float grain, int seed) {
    auto key = static_cast<std::uint64_t>(seed);
    for (int i = 0; i < 3; ++i) {
        // Rounding to the grain gives points that differ by float noise the same key. The offset
        // moves the rounding boundary off halves: at a grain of 0.001, 0.0005 becomes 0.637 and
        // rounds to 1 with or without noise. Negative numbers wrap in the unsigned key, which is
        // harmless for a seed.
        key = key * 1000003 + static_cast<std::uint64_t>(std::lround(point[i] / grain + 0.137f));
    }
    return Random(key);
}

template <class Change>
Shape withFaces(Shape shape, Change change) {
    for (Face& face : shape.faces) change(face);
    return shape;
}

// Corners beyond count are left alone, so a triangle's fourth slot holds no meaningful position.
template <class Move>
Shape withCorners(const Shape& shape, Move move) {
    return withFaces(shape, [&](Face& face) {
        for (int i = 0; i < face.count; ++i) face.corners[i] = move(face.corners[i]);
    });
}

}  // namespace

Vec3 Face::centre() const {
    Vec3 sum;
    for (int i = 0; i < count; ++i) sum += corners[i];
    return sum / static_cast<float>(count);
}

Vec3 Face::normal() const {
    // The diagonals give a slightly twisted quad its mean direction.
    const Vec3 area = cross(corners[2] - corners[0], corners[count == 4 ? 3 : 0] - corners[1]);
    const float size = length(area);
    // A face without area has no direction, and gets up instead of a division by zero.
    return size > 0 ? area / size : axis::up;
}

void Shape::addFace(std::initializer_list<Vec3> corners, Color color) {
    Face face;
    face.colors.fill(color);
    // Starting from the last corner also catches a list that ends where it began: {a, b, c, a}
    // drops the first a and leaves a triangle. The list must not be empty.
    Vec3 previous = *(corners.end() - 1);
    for (Vec3 corner : corners) {
        // The comparison is exact. A fifth distinct corner makes at() throw.
        if (corner != previous) face.corners.at(face.count++) = corner;
        previous = corner;
    }
    // What collapses to a line or a point is dropped silently, which lofts rely on where a ring
    // shrinks to a tip.
    if (face.count >= 3) faces.push_back(face);
}

Shape& Shape::operator+=(const Shape& other) {
    faces.insert(faces.end(), other.faces.begin(), other.faces.end());
    return *this;
}

Shape Shape::moved(Vec3 offset) const {
    return withCorners(*this, [=](Vec3 corner) { return corner + offset; });
}

Shape Shape::turned(Quat rotation) const {
    return placed({.rotation = rotation});
}

Shape Shape::scaled(Vec3 factors) const {
    return placed({.scale = factors});
}

Shape Shape::placed(const Pose& pose) const {
    // The images of the three axes, so that a corner is scaled first, then turned, then moved.
    const Vec3 x = pose.rotation * axis::right * pose.scale.x;
    const Vec3 y = pose.rotation * axis::up * pose.scale.y;
    const Vec3 z = pose.rotation * axis::forward * pose.scale.z;
    Shape result =
        withCorners(*this, [&](Vec3 at) { return pose.position + x * at.x + y * at.y + z * at.z; });
    // An odd number of negative factors reflects and reverses the winding, which must be turned
    // back. Two negative factors amount to a half turn and need nothing.
    if (pose.scale.x * pose.scale.y * pose.scale.z < 0) return result.insideOut();
    return result;
}

Shape Shape::standing() const {
    return moved(0, -bounds().min.y, 0);
}

Shape Shape::warped(const std::function<Vec3(Vec3)>& warp) const {
    return withCorners(*this, warp);
}

Shape Shape::jittered(float amount, int seed) const {
    return withCorners(*this, [=](Vec3 corner) {
        // Seeded by the corner's own position, so that faces meeting at a point move it alike and
        // no gap opens.
        Random random = randomAt(corner, 0.001f, seed);
        const auto shift = [&] { return random.range(-amount, amount); };
        // Braces evaluate from left to right, so x, y and z take their numbers in a fixed order.
        return corner + Vec3{shift(), shift(), shift()};
    });
}

Shape Shape::reflected(Vec3 across) const {
    // Across right this gives the factors (-1, 1, 1); the sign of across does not matter.
    return scaled(Vec3{1} - 2.0f * glm::abs(across));
}

Shape Shape::mirrored(Vec3 across) const {
    return *this + reflected(across);
}

Shape Shape::repeated(int count, Vec3 step) const {
    Shape row;
    for (int i = 0; i < count; ++i) row += moved(step * static_cast<float>(i));
    return row;
}

Shape Shape::ringed(int count, Vec3 around) const {
    Shape ring;
    // The full circle is left out, as it would repeat the first copy: four copies stand at 0, 90,
    // 180 and 270 degrees.
    for (int i = 0; i < count; ++i) ring += turned(aroundAxis(around, 360.0f * i / count));
    return ring;
}

Shape Shape::insideOut() const {
    return withFaces(*this, [](Face& face) {
        // Swapping two opposite corners reverses a triangle and a quad alike: a, b, c, d becomes
        // c, b, a, d. Each colour must move with its corner.
        std::swap(face.corners[0], face.corners[2]);
        std::swap(face.colors[0], face.colors[2]);
    });
}

Shape Shape::twoSided() const {
    return *this + insideOut();
}

Shape Shape::without(Vec3 direction) const {
    Shape result = *this;
    std::erase_if(result.faces, [way = normalized(direction)](const Face& face) {
        // Within about 8 degrees. A zero direction removes nothing.
        return dot(face.normal(), way) > 0.99f;
    });
    return result;
}

Shape Shape::painted(Color color) const {
    return withFaces(*this, [=](Face& face) { face.colors.fill(color); });
}

Shape Shape::paintedFacing(Vec3 direction, Color color, float degrees) const {
    const Vec3 way = normalized(direction);
    // The cosine falls as the angle grows, so facing within the limit means a dot product of at
    // least this: 0.5 for 60 degrees.
    const float least = std::cos(toRadians(degrees));
    return withFaces(*this, [=](Face& face) {
        if (dot(face.normal(), way) >= least) face.colors.fill(color);
    });
}

Shape Shape::paintedBy(const std::function<Color(const Face&)>& paint) const {
    return withFaces(*this, [&](Face& face) { face.colors.fill(paint(face)); });
}

Shape Shape::varied(float amount, int seed) const {
    return withFaces(*this, [=](Face& face) {
        // Chosen by plane, so that the triangles of one flat facet stay one colour.
        const Vec3 normal = face.normal();
        // The normal stretched by the plane's distance from the origin: a top at y = 0.5 gives (0,
        // 1.5, 0). Without the 1, planes through the origin would all share the key zero.
        const Vec3 plane = normal * (1 + std::abs(dot(normal, face.corners[0])));
        const float factor = 1 + randomAt(plane, 0.01f, seed).range(-amount, amount);
        for (Color& color : face.colors) color = color.shaded(factor);
    });
}

Shape Shape::graded(Color tint, float from, float to) const {
    return withFaces(*this, [=](Face& face) {
        for (int i = 0; i < face.count; ++i) {
            // From 0 to 2, a corner at height 0.5 has a fade of 0.25. Heights may also run
            // downwards, with from above to.
            const float fade = inverseLerp(from, to, face.corners[i].y);
            face.colors[i] = face.colors[i] * lerp(tint, Color{}, fade);
        }
    });
}

Shape Shape::onBone(int bone) const {
    // Stored in eight bits, so only 0 to 255 survive.
    return withFaces(*this, [=](Face& face) { face.bone = static_cast<std::uint8_t>(bone); });
}

Bounds Shape::bounds() const {
    Bounds box;
    for (const Face& face : faces) {
        for (int i = 0; i < face.count; ++i) box.add(face.corners[i]);
    }
    return box;
}

std::size_t Shape::triangleCount() const {
    std::size_t count = 0;
    for (const Face& face : faces) count += face.count - 2;
    return count;
}

float Shape::volume() const {
    float sum = 0;
    for (const Face& face : faces) {
        const Vec3 apex = faces[0].corners[0];  // Near the shape, to keep precision.
        for (int i = 2; i < face.count; ++i) {
            // Sums signed tetrahedra from the apex to each triangle; the parts outside a closed
            // shape cancel. An open shape's result depends on the apex, and an empty one gives 0.
            sum += dot(face.corners[0] - apex,
                       cross(face.corners[i - 1] - apex, face.corners[i] - apex));
        }
    }
    return sum / 6;
}

MeshPtr Shape::mesh() const {
    auto mesh = std::make_shared<Mesh>();
    const std::size_t triangles = triangleCount();
    // Exact: a triangle has 1 + 2 vertices and a quad 2 + 2. Faces share none, as each vertex
    // carries its own face's normal.
    mesh->vertices.reserve(triangles + 2 * faces.size());
    mesh->indices.reserve(triangles * 3);
    for (const Face& face : faces) {
        const auto first = static_cast<std::uint32_t>(mesh->vertices.size());
        const Vec3 normal = face.normal();
        for (std::uint32_t i = 0; i < face.count; ++i) {
            mesh->vertices.push_back({.position = face.corners[i],
                                      .normal = normal,
                                      .color = face.colors[i],
                                      .bone = face.bone});
            // Fans out from the first corner, so a quad becomes 0, 1, 2 and 0, 2, 3.
            if (i >= 2)
                mesh->indices.insert(mesh->indices.end(), {first, first + i - 1, first + i});
        }
    }
    return mesh;
}

}  // namespace engine

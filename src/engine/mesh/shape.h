#pragma once

#include <array>
#include <functional>
#include <initializer_list>

#include "engine/math/pose.h"
#include "engine/render/mesh.h"

namespace engine {

/// A flat triangle or convex quad, wound like the triangles of a `Mesh`.
struct Face {
    std::array<Vec3, 4> corners;
    std::array<Color, 4> colors;
    std::uint8_t count = 0;  ///< Corners in use: 3 or 4.
    std::uint8_t bone = 0;

    Vec3 centre() const;
    Vec3 normal() const;
};

/// Flat-shaded geometry under construction. A shape is a value: each operation gives a changed
/// copy, so a part reads as one chain, and parts are joined with `+`:
///
///     Shape leg = box({0.1f, 0.8f, 0.1f}, 0.01f).standing().moved(0.4f, 0, 0).painted(wood);
///     MeshPtr trestle = (leg.mirrored() + top).mesh();
class Shape {
public:
    std::vector<Face> faces;

    /// Adds a face of three or four corners. Corners that coincide count once.
    void addFace(std::initializer_list<Vec3> corners, Color color = {});
    Shape& operator+=(const Shape& other);

    Shape moved(Vec3 offset) const;
    Shape moved(float x, float y, float z) const { return moved({x, y, z}); }
    /// Turns and scales are about the origin; angles are those of `euler`.
    Shape turned(Quat rotation) const;
    Shape turned(float x, float y, float z) const { return turned(euler(x, y, z)); }
    /// A negative factor reflects, and the faces still look outwards.
    Shape scaled(Vec3 factors) const;
    Shape scaled(float factor) const { return scaled(Vec3{factor}); }
    Shape placed(const Pose& pose) const;
    /// Raised or lowered until its lowest point is at y = 0.
    Shape standing() const;
    /// Every corner sent through `warp`: bends, tapers, sags.
    Shape warped(const std::function<Vec3(Vec3)>& warp) const;
    /// Corners displaced by up to `amount` metres on each axis. A closed shape stays closed.
    Shape jittered(float amount, int seed = 0) const;

    /// Its reflection in the plane through the origin that `across` (an axis) crosses.
    Shape reflected(Vec3 across = axis::right) const;
    /// Itself and its reflection: both of a pair.
    Shape mirrored(Vec3 across = axis::right) const;
    /// `count` copies, the first in place and each `step` beyond the last.
    Shape repeated(int count, Vec3 step) const;
    /// `count` copies spread evenly round an axis through the origin.
    Shape ringed(int count, Vec3 around = axis::up) const;

    Shape insideOut() const;
    /// Visible from behind too, for cloth and leaves.
    Shape twoSided() const;
    /// Without the faces that look along `direction`, such as a base that is never seen.
    Shape without(Vec3 direction) const;

    Shape painted(Color color) const;
    /// Paints only the faces that look within `degrees` of `direction`.
    Shape paintedFacing(Vec3 direction, Color color, float degrees = 40) const;
    /// Asks for the colour of each face: stripes, patches, camouflage.
    Shape paintedBy(const std::function<Color(const Face&)>& paint) const;
    /// Each facet made lighter or darker by up to `amount` (0.05 is subtle).
    Shape varied(float amount, int seed = 0) const;
    /// Multiplied by `tint` at height `from`, fading to no change at height `to`.
    Shape graded(Color tint, float from, float to) const;
    Shape onBone(int bone) const;

    bool empty() const { return faces.empty(); }
    Bounds bounds() const;
    std::size_t triangleCount() const;
    /// Of a closed shape; negative when it is inside out.
    float volume() const;
    MeshPtr mesh() const;
};

inline Shape operator+(Shape left, const Shape& right) {
    left += right;
    return left;
}

}  // namespace engine

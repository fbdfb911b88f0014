#pragma once

#include <optional>

#include "engine/render/passes/occlusion.h"

namespace engine::passes {

/// Tells the triangles that would colour a pixel from those that lie out of the picture, behind a
/// wall or between the pixels' centres, in a tenth of the time that a software driver takes to.
class Sieve {
public:
    /// How a triangle shows.
    struct Showing {
        bool clipped;  ///< It crosses the near plane, or the `View::guardBand` around the picture.
        bool speck;    ///< It covers too few pixels for anything within it to be made out.
    };

    /// `toWorld` places the triangles that follow.
    Sieve(const View& view, const Occlusion& occlusion, const glm::mat4& toWorld = glm::mat4{1});

    /// Empty if it does not show. Which way it faces makes no difference.
    std::optional<Showing> sift(Vec3 a, Vec3 b, Vec3 c) const;

private:
    /// In pixels, whose centres are at whole numbers.
    using Corners = std::array<Vec2, 3>;

    bool coversAny(const Corners& corners, Vec2 first, Vec2 end) const;
    bool allBeyondOneSide(Vec4 a, Vec4 b, Vec4 c) const;

    const Occlusion& occlusion_;
    glm::mat4 toPixels_;  ///< Gives x and y times the depth, which is w.
    Vec2 size_;
    Vec2 guardBand_;
    float nearClip_;
    float sampleReach_;
};

}  // namespace engine::passes

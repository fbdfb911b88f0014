#pragma once

#include <vector>

#include "engine/math/rect.h"
#include "engine/render/passes/space.h"
#include "engine/scene/layer.h"

namespace engine {
class Camera;
class PointLight;
}  // namespace engine

namespace engine::passes {

/// What one camera sees in this frame.
struct View {
    /// The driver's viewport is `viewportScale` times the picture's width and height, around it.
    View(const Camera& camera, Rect area, bool multisampled, float viewportScale = 1);

    /// Whether something within `box`, with a `MeshRenderer::drawDistance`, has to be drawn.
    bool shows(const Bounds& box, float drawDistance) const;
    /// The `Face::exposure` below which a triangle within `box` is too small to matter.
    float leastExposure(const Bounds& box) const;
    /// Whether any of `lights` shines into `box`.
    bool lampReaches(const Bounds& box) const;
    /// The `viewProjection` for the driver's viewport, which `area` is the middle of.
    glm::mat4 guardedProjection() const;
    Rect viewport(Rect area) const;

    Pose eye;
    LayerMask layers;
    Vec2 size;  ///< Pixels.
    /// Pixels from a pixel's centre within which a triangle may colour it.
    float sampleReach;
    float nearClip;
    /// Pixels beyond each side of the picture that the driver can reach without clipping: a
    /// software one clips a triangle in far more time than it takes to pass over what it skips.
    Vec2 guardBand;
    glm::mat4 viewProjection;
    Frustum frustum;
    float zoom;  ///< How much larger things look than through an ordinary lens; 1 or more.
    float pixelsPerMetre;                   ///< Of something one metre ahead.
    std::vector<const PointLight*> lights;  ///< Those that matter most.
};

}  // namespace engine::passes

#pragma once

#include <string_view>

#include "engine/math/color.h"
#include "engine/math/ray.h"
#include "engine/math/rect.h"
#include "engine/scene/component.h"
#include "engine/scene/layer.h"

namespace engine {

/// What a camera draws behind its objects.
enum class Clear {
    sky,
    color,
    depthOnly,  ///< Keeps the picture so far and draws on top of it, as a weapon camera does.
};

/// Draws what lies along its object's z axis. Screen points are pixels from the bottom left and
/// viewport points run 0..1 across the camera's own picture; the z of both is metres ahead.
class Camera : public Component {
public:
    static constexpr std::string_view mainTag = "MainCamera";

    float fieldOfView = 60;  ///< Degrees, vertical.
    float nearClip = 0.1f;   ///< Metres.
    float farClip = 1500;    ///< Metres.
    float depth = 0;         ///< Cameras draw from the lowest depth to the highest.
    LayerMask cullingMask = LayerMask::all();
    Clear clear = Clear::sky;
    Color background{0, 0, 0, 1};   ///< For `Clear::color`.
    Rect viewport{{0, 0}, {1, 1}};  ///< Its part of the screen, in 0..1.
    /// Drawn only where the interface places it with `DrawList::addView`, between its widgets.
    /// With `Clear::depthOnly`, the widgets behind it show around its objects.
    bool embedded = false;

    /// The oldest running camera whose object has `mainTag`, or null.
    static Camera* main();

    Rect pixelRect() const;
    /// Width over height.
    float aspect() const;

    /// A point behind the camera has a negative z, and is mirrored through the centre.
    Vec3 worldToViewport(Vec3 point) const;
    Vec3 worldToScreen(Vec3 point) const;
    Vec3 viewportToWorld(Vec3 point) const;
    Vec3 screenToWorld(Vec3 point) const;

    /// Both start on the near plane.
    Ray viewportRay(Vec2 point) const;
    Ray screenRay(Vec2 point) const;

private:
    /// Half the picture's width and height, one metre ahead.
    Vec2 halfExtent() const;
    Vec2 screenToViewport(Vec2 point) const;
};

}  // namespace engine

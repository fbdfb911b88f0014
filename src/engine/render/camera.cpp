/*
 * Converts points between the world, the camera's viewport and the screen. The screen versions
 * wrap the viewport ones through `pixelRect`, and both directions scale by `halfExtent`, which
 * keeps them each other's inverse.
 */
#include "engine/render/camera.h"

#include <algorithm>
#include <cmath>

#include "engine/render/screen.h"
#include "engine/scene/scene.h"

namespace engine {

Camera* Camera::main() {
    for (Camera* camera : scene().findAll<Camera>()) {
        if (camera->enabled() && camera->object().tag == mainTag) return camera;
    }
    return nullptr;
}

Rect Camera::pixelRect() const {
    const Vec2 size = screen().size();
    // Rounding the edges and not the size lets cameras side by side share an edge, without a gap
    // or an overlap.
    return {glm::round(viewport.min * size), glm::round(viewport.max * size)};
}

float Camera::aspect() const {
    const Vec2 size = pixelRect().size();
    return size.x / std::max(size.y, 1.0f);
}

Vec3 Camera::worldToViewport(Vec3 point) const {
    constexpr float leastDepth = 1e-6f;  // A point level with the lens must not divide by zero.
    const Vec3 local = inverted(rotation()) * (point - position());
    // Only the division uses the replaced depth; the caller still gets the true z.
    const float ahead = std::abs(local.z) < leastDepth ? leastDepth : local.z;
    return {Vec2{local} / (halfExtent() * ahead) * 0.5f + 0.5f, local.z};
}

Vec3 Camera::worldToScreen(Vec3 point) const {
    const Vec3 seen = worldToViewport(point);
    return {pixelRect().at(Vec2{seen}), seen.z};
}

Vec3 Camera::viewportToWorld(Vec3 point) const {
    const Vec2 across = (Vec2{point} * 2.0f - 1.0f) * halfExtent();
    return position() + rotation() * (Vec3{across, 1} * point.z);
}

Vec3 Camera::screenToWorld(Vec3 point) const {
    return viewportToWorld({screenToViewport(Vec2{point}), point.z});
}

Ray Camera::viewportRay(Vec2 point) const {
    const Vec3 along = rotation() * Vec3{(point * 2.0f - 1.0f) * halfExtent(), 1};
    // `along` is exactly 1 long on the camera's z axis, so `nearClip` times it ends on the near
    // plane. It must be normalized only afterwards.
    return {position() + along * nearClip, normalized(along)};
}

Ray Camera::screenRay(Vec2 point) const {
    return viewportRay(screenToViewport(point));
}

Vec2 Camera::halfExtent() const {
    // At 90 degrees the tangent is 1, so with an aspect of 2 this gives (2, 1).
    return Vec2{aspect(), 1} * std::tan(toRadians(fieldOfView) / 2);
}

Vec2 Camera::screenToViewport(Vec2 point) const {
    const Rect area = pixelRect();
    return (point - area.min) / area.size();
}

}  // namespace engine

/*
 * Works out once, from a camera and its area of the screen, what the passes need to know about a
 * view: matrices, sizes in pixels and the lights that matter. The methods then answer questions
 * about boxes from those values, without going back to the camera.
 */
#include "engine/render/passes/view.h"

#include <algorithm>
#include <glm/ext/matrix_clip_space.hpp>

#include "engine/render/camera.h"
#include "engine/render/point_light.h"
#include "engine/scene/scene.h"

namespace engine::passes {
namespace {

constexpr float ordinaryFieldOfView = 60;
constexpr float smallestFace = 0.15f;  ///< Pixels that a triangle must cover to be drawn.
constexpr float gridError = 0.01f;     ///< Pixels by which a driver may move a vertex.

float halfHeight(float fieldOfView) {
    return std::tan(toRadians(fieldOfView) / 2);
}

glm::mat4 projectionOf(const Camera& camera, Vec2 size) {
    return glm::perspectiveLH_NO(toRadians(camera.fieldOfView), size.x / size.y, camera.nearClip,
                                 camera.farClip);
}

std::vector<const PointLight*> strongestLights(const Frustum& frustum, Vec3 eye) {
    std::vector<const PointLight*> lights;
    for (const PointLight* light : scene().findAll<PointLight>()) {
        if (!light->running() || light->intensity <= 0 || light->range <= 0) continue;
        const Bounds reach{light->position() - light->range, light->position() + light->range};
        if (frustum.touches(reach)) lights.push_back(light);
    }
    // An intensity of 2 and a range of 10 at 4 metres score 20 / 5 = 4. Being stable, the sort
    // keeps equal lights in the order they were found, which settles who falls past the limit.
    std::ranges::stable_sort(lights, std::greater{}, [eye](const PointLight* light) {
        return light->intensity * light->range / (1 + distance(light->position(), eye));
    });
    lights.resize(std::min(lights.size(), PointLight::maxVisible));
    return lights;
}

}  // namespace

// Members are initialised in the order of their declaration, not of this list. `eye` must be
// declared before `viewProjection`, that before `frustum`, and `frustum` before `lights`; `size`
// must precede `guardBand`.
View::View(const Camera& camera, Rect area, bool multisampled, float viewportScale)
    : eye{camera.position(), camera.rotation()},
      layers(camera.cullingMask),
      size(glm::round(area.max) - glm::round(area.min)),
      sampleReach(multisampled ? 0.5f : gridError),
      nearClip(camera.nearClip),
      guardBand(glm::round(size * (viewportScale - 1) / 2.0f)),
      viewProjection(projectionOf(camera, area.size()) * toInverseMatrix(eye)),
      frustum(viewProjection),
      zoom(std::max(1.0f, halfHeight(ordinaryFieldOfView) / halfHeight(camera.fieldOfView))),
      pixelsPerMetre(area.size().y / 2 / halfHeight(camera.fieldOfView)),
      lights(strongestLights(frustum, eye.position)) {}

bool View::shows(const Bounds& box, float drawDistance) const {
    // A draw distance of 0 or less means no limit. Zooming in stretches it, as far things then
    // look larger.
    return frustum.touches(box) &&
           (drawDistance <= 0 || distanceTo(box, eye.position) <= drawDistance * zoom);
}

float View::leastExposure(const Bounds& box) const {
    const float range = distanceTo(box, eye.position);
    // Grows with the cube of the range: at 1000 pixels per metre and 10 metres it is 0.00015, and
    // at 20 metres eight times that.
    return smallestFace * range * range * range / (pixelsPerMetre * pixelsPerMetre);
}

glm::mat4 View::guardedProjection() const {
    // Goes together with `viewport`: 800 pixels with a guard band of 200 shrink by 2/3 within a
    // viewport of 1200, so the picture lands on the same pixels while clipping happens further
    // out.
    const Vec2 shrink = size / (size + 2.0f * guardBand);
    return toMatrix({.scale = {shrink, 1}}) * viewProjection;
}

Rect View::viewport(Rect area) const {
    return {area.min - guardBand, area.max + guardBand};
}

bool View::lampReaches(const Bounds& box) const {
    // The same strict comparison as in `Lamps`, so both agree about a box exactly at a light's
    // range.
    return std::ranges::any_of(lights, [&](const PointLight* light) {
        return distanceTo(box, light->position()) < light->range;
    });
}

}  // namespace engine::passes

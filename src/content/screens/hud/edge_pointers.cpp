/*
 * Points a small set of arrows at the nearest tracked objects that are out of view. Targets gather
 * through track; each late frame a copy of the list is filtered, sorted by distance and dealt out
 * to the arrows, which are the children of the component's own object. An arrow sits on an ellipse
 * round the middle of the screen, at the target's bearing.
 */
#include "content/screens/hud/edge_pointers.h"

#include <algorithm>
#include <cmath>

#include "content/screens/kit/panels.h"
#include "engine/render/camera.h"

namespace content {

using namespace engine;

namespace {

constexpr int arrowCount = 4;
constexpr Vec2 arrowSize{68};
constexpr Vec2 orbit{0.47f, 0.33f};  // Shares of the screen; it passes inside the HUD's corners.

bool inView(const Camera& camera, Vec3 point) {
    const Vec3 seen = camera.worldToViewport(point);
    // A coordinate equals its clamped self only within 0 to 1. The depth test is needed too, as a
    // point behind the camera can project into that range.
    return seen.z > 0 && seen.x == clamp01(seen.x) && seen.y == clamp01(seen.y);
}

/// Radians from the screen's right towards its top. What is behind lies below, as on the radar.
float bearingOf(const Camera& camera, Vec3 point) {
    const Vec3 local = inverted(camera.rotation()) * (point - camera.position());
    // For a point behind at local (1, 0, -5) this is atan2(-5, 1), about -79 degrees, so the arrow
    // points almost straight down. In front, depth adds nothing.
    return std::atan2(local.y + std::min(local.z, 0.0f), local.x);
}

void aim(Object& arrow, float bearing, Color color) {
    // Bearing 0 gives (0.97, 0.5), near the right edge; 90 degrees gives (0.5, 0.83).
    const Vec2 place = 0.5f + orbit * Vec2{std::cos(bearing), std::sin(bearing)};
    kit::widgetOf(arrow).place(Placement::centredAt(place, arrowSize));
    arrow.setLocalEuler({0, 0, toDegrees(bearing) - 90});  // The icon points up.
    arrow.child("Face").require<Picture>().sprite.color = color;
}

}  // namespace

void EdgePointers::track(Object& target, Color color) {
    // Dropping dead references here keeps the list from growing over a long level.
    std::erase_if(targets_, [](const Target& old) { return !old.object; });
    targets_.push_back({target, color});
}

void EdgePointers::onLateFrame() {
    const Camera* camera = Camera::main();
    if (!camera) return;
    // Filtering a copy keeps inactive and visible targets on the list, so they can be pointed at
    // again later.
    std::vector<Target> unseen = targets_;
    std::erase_if(unseen, [&](const Target& one) {
        return !one.object || !one.object->active() || inView(*camera, one.object->position());
    });
    std::ranges::sort(unseen, {}, [&](const Target& one) {
        return distance(one.object->position(), camera->position());
    });

    // Takes every child for an arrow, so add no other children to this object. Arrows beyond the
    // number of unseen targets are switched off.
    for (std::size_t i = 0; i < object().children().size(); ++i) {
        Object& arrow = *object().children()[i];
        arrow.setActive(i < unseen.size());
        if (i >= unseen.size()) continue;
        aim(arrow, bearingOf(*camera, unseen[i].object->position()), unseen[i].color);
    }
}

void addEdgePointers(Object& parent) {
    Object& pointers = kit::group(parent, "EdgePointers");
    for (int i = 0; i < arrowCount; ++i) {
        Object& arrow = kit::icon(pointers, "heading", kit::sized(arrowSize), theme::ink).object();
        // The coloured face is smaller than the arrow beneath, which shows round it as an outline.
        // aim() finds it by this name.
        kit::picture(kit::hidden(arrow), "Face", iconSprite("heading", theme::red),
                     Placement::inset(9, 11, 9, 7));
    }
    pointers.add<EdgePointers>();
}

}  // namespace content

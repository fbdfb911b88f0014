/*
 * Places icons on a round radar around the player. Markers find the radar through `Instance`, hang
 * their icons under `markerGroup`, and call `checkIn` to be placed or hidden. `onCreate` measures
 * the inner map's radius once, so a later change of its size goes unnoticed.
 */
#include "game/hud/radar/map_canvas_controller.h"

#include <algorithm>

#include "engine/scene/scene.h"
#include "engine/scene/shared.h"
#include "engine/ui/widget.h"
#include "game/hud/radar/map_marker.h"

namespace game {

using namespace engine;

namespace {

struct KnownRadar {
    Ref<MapCanvasController> controller;
};

}  // namespace

float InnerMap::getMapRadius() const {
    // The rectangle's minimum is measured from the pivot: (-60, -50) gives a radius of 50.
    const Vec2 corner = glm::abs(object().require<Widget>().rect().min);
    return std::min(corner.x, corner.y);
}

void MapArrow::rotate(Quat rotation) {
    object().setRotation(rotation);
}

MapCanvasController* MapCanvasController::Instance() {
    Ref<MapCanvasController>& known = shared<KnownRadar>().controller;
    // Only a sole match is remembered, so after an error the next call searches again.
    if (known) return known.get();
    const auto found = scene().findAll<MapCanvasController>(Search::all);
    if (found.empty()) {
        logError("Add the minimap object to the interface canvas.");
    } else if (found.size() > 1) {
        logError("You have more than one MapCanvasController in the scene.");
    } else {
        known = found.front();
    }
    return known.get();
}

Object* MapCanvasController::markerGroup() const {
    const auto* group = object().getInChildren<MarkerGroup>();
    return group ? &group->object() : nullptr;
}

void MapCanvasController::onCreate() {
    if (!playerTransform) logError("You must specify the player transform");
    if (const auto* innerMap = object().getInChildren<InnerMap>()) {
        innerMapRadius = innerMap->getMapRadius();
    } else {
        logError("InnerMap component is missing from children");
    }
    mapArrow = object().getInChildren<MapArrow>();
    if (!mapArrow) logError("MapArrow component is missing from children");
    if (!markerGroup())
        logError("MerkerGroup component is missing. It must be a child of InnerMap");
}

void MapCanvasController::onFrame() {
    if (!playerTransform) return;
    const float yaw = playerTransform->eulerAngles().y;
    if (rotateMap) object().setRotation(euler(0, 0, yaw));
    // Set after the map has turned, because this rotation is absolute and undoes what the arrow
    // takes over from its parent.
    if (mapArrow) mapArrow->rotate(euler(0, 0, rotateMap ? 0 : -yaw));
}

float MapCanvasController::distanceToPlayer(Vec3 place) const {
    return length(flattened(place - playerTransform->position()));
}

void MapCanvasController::checkIn(MapMarker& marker) const {
    if (!playerTransform) return;
    const float rim = radarDistance * scale;
    // Never less than the rim, or a small `maxRadarDistance` would hide icons that belong inside
    // it.
    const float farthest = hideOutOfRadius ? rim : std::max(rim, maxRadarDistance * scale);
    const float away = distanceToPlayer(marker.getPosition());
    if (!marker.isActive || away > farthest) return marker.hide();

    marker.show();
    const Vec3 way = normalized(flattened(marker.getPosition() - playerTransform->position()));
    // Half the icon's size is held back to keep it inside the rim. With a rim of 10, a radius of
    // 50 and an icon of 6.5, a marker 5 m away lands 0.5 * 46.75, about 23.4 units, out.
    const float out = std::min(away, rim) / rim * (innerMapRadius - marker.markerSize / 2);
    marker.setLocalPos(Vec3{way.x, way.z, 0} * out);
    // With the rim at 10 and the limit at 20, a marker at 15 gets 0.5, and one at 20 gets
    // `minimalOpacity`.
    marker.setOpacity(useOpacity ? std::max(minimalOpacity, 1 - inverseLerp(rim, farthest, away))
                                 : 1);
}

}  // namespace game

/*
 * Gives its object an icon on the radar, and has the radar place it late in each frame. The icon
 * hangs under the radar's group and not under this object, so disabling and destroying have to be
 * passed on to it by hand.
 */
#include "game/hud/radar/map_marker.h"

#include "engine/ui/widget.h"
#include "game/hud/radar/map_canvas_controller.h"

namespace game {

using namespace engine;

void MapMarker::onStart() {
    if (!markerSprite) logError(" Please, specify the marker sprite.");
    radar_ = MapCanvasController::Instance();
    Object* group = radar_ ? radar_->markerGroup() : nullptr;
    if (!group) return destroy(object());

    const Placement middle = Placement::at(anchor::centre, Vec2{markerSize});
    Object& icon = addWidget(*group, "Marker", middle).object();
    markerImage = icon.add<Picture>(markerSprite.value_or(Sprite{}));
    hide();
}

// Late, so that the map has turned and the icon really ends up upright.
void MapMarker::onLateFrame() {
    if (!radar_ || !markerImage) return;
    radar_->checkIn(*this);
    markerImage->object().setRotation({});
}

void MapMarker::onDisable() {
    // The icon is null if the start never ran or found no marker group.
    if (markerImage) hide();
}

void MapMarker::onDestroy() {
    if (markerImage) destroy(markerImage->object());
}

void MapMarker::show() {
    markerImage->object().setActive(true);
}

void MapMarker::hide() {
    markerImage->object().setActive(false);
}

bool MapMarker::isVisible() const {
    return markerImage->object().activeSelf();
}

void MapMarker::setLocalPos(Vec3 place) {
    markerImage->object().setLocalPosition(place);
}

}  // namespace game

/*
 * Builds the radar and puts icons for objects on it. addRadar lays the map over a fixed dial and
 * gives the map's controller a point to measure from, which a Viewpoint keeps at the live rig.
 * addBlip looks the controller up in the scene, so the radar must be built before the first blip.
 * Each blip is a child of the object it stands for, and all but prey are also handed to the edge
 * pointers, if the scene has them.
 */
#include "content/screens/hud/radar.h"

#include "content/screens/hud/edge_pointers.h"
#include "content/screens/kit/panels.h"
#include "engine/render/camera.h"
#include "engine/scene/scene.h"
#include "game/hud/radar/map_canvas_controller.h"
#include "game/hud/radar/map_marker.h"
#include "game/player/current_rig.h"

namespace content {

using namespace engine;
using namespace game;

namespace {

constexpr float rimDistance = 60;  // Metres.
constexpr float farthestBlip = 400;

/// Stands where the live rig is, and looks the way of the camera.
class Viewpoint final : public Component {
public:
    void onFrame() override {
        // Asked for again each frame, as the live rig can change. Without a rig or a camera, the
        // last position or rotation stays.
        if (const Object* rig = currentRig()) object().setPosition(rig->position());
        if (const Camera* camera = Camera::main()) object().setRotation(camera->rotation());
    }
};

struct BlipLook {
    Sprite sprite;
    float size;
};

BlipLook lookOf(Blip kind) {
    switch (kind) {
        case Blip::soldier:
            return {theme::plate::disc(theme::red, theme::ink, 2), 18};
        case Blip::vehicle:
            return {iconSprite("diamond", theme::red), 28};
        case Blip::objective:
            return {iconSprite("target", theme::amber), 28};
        case Blip::quarry:
            return {iconSprite("paw", theme::amber), 30};
        case Blip::beast:
            return {iconSprite("paw", theme::red), 22};
        // Leaves the switch for the return below it. With no default case, a compiler can warn of
        // a new kind that has no look.
        case Blip::prey:
            break;
    }
    return {theme::plate::disc(theme::green, theme::ink, 2), 15};
}

/// What stays upright: the glass, a range ring and the wedge of the player's view.
void addDial(Object& radar, float diameter) {
    constexpr float viewAngle = 90;
    kit::picture(radar, "Glass",
                 theme::plate::disc(theme::plate::hud.color, theme::paper.withAlpha(0.5f), 3));
    // Half as wide as the dial, so with 60 metres to the rim it marks about 30.
    kit::picture(radar, "HalfRange", theme::plate::ring(theme::hairline, 2),
                 kit::sized(Vec2{diameter / 2}));
    Picture& view = kit::picture(radar, "View", theme::plate::disc(theme::paper.withAlpha(0.12f)));
    view.fillMode = FillMode::clockwise;
    // Starts 45 degrees before the top and fills 90 / 360, a quarter of the disc, so the wedge is
    // centred on straight ahead.
    view.fillStart = -viewAngle / 2;
    view.fill = viewAngle / 360;
}

}  // namespace

void addRadar(Object& parent, const Placement& place) {
    // The sizes below come from `place.size`, so it must be given, and be square.
    Object& radar = kit::group(parent, "Radar", place);
    addDial(radar, place.size.x);

    Object& map = kit::group(radar, "Map", kit::sized(place.size));
    Object& inner = kit::group(map, "InnerMap", kit::sized(place.size - Vec2{theme::gap / 2}));
    inner.add<InnerMap>();
    kit::icon(inner, "up", Placement::at(anchor::top, Vec2{20}), theme::muted);  // North.
    kit::group(inner, "MarkerGroup").add<MarkerGroup>();
    kit::icon(map, "heading", kit::sized(Vec2{26})).object().add<MapArrow>();

    auto& controller = map.add<MapCanvasController>();
    controller.playerTransform = scene().create("RadarViewpoint").add<Viewpoint>().object();
    controller.radarDistance = rimDistance;
    controller.maxRadarDistance = farthestBlip;
    controller.hideOutOfRadius = false;
    controller.rotateMap = true;
}

void addBlip(Object& object, Blip kind) {
    // Without a radar nothing is added, not even an edge pointer.
    if (!scene().find<MapCanvasController>(Search::all)) return;
    const BlipLook look = lookOf(kind);
    auto& marker = object.addChild("Blip").add<MapMarker>();
    marker.markerSprite = look.sprite;
    marker.markerSize = look.size;
    auto* pointers = scene().find<EdgePointers>(Search::all);
    if (pointers && kind != Blip::prey) pointers->track(marker.object(), look.sprite.color);
}

}  // namespace content

#pragma once

#include "engine/scene/component.h"

namespace game {

class MapMarker;

/// The round area of the radar, in which icons move.
class InnerMap : public engine::Component {
public:
    /// Canvas units from its pivot to the nearer of its left and lower edges.
    float getMapRadius() const;
};

/// The parent of the icons, itself a child of the inner map.
class MarkerGroup : public engine::Component {};

/// The player, in the middle.
class MapArrow : public engine::Component {
public:
    void rotate(engine::Quat rotation);
};

/// The radar, on the widget that holds the three parts above. It ignores height.
class MapCanvasController : public engine::Component {
public:
    engine::Ref<engine::Object> playerTransform;  ///< Gives the middle and the heading.
    float radarDistance = 10;                     ///< Metres to the rim.
    bool hideOutOfRadius = true;                  ///< False keeps what is farther on the rim.
    bool useOpacity = true;                       ///< Icons on the rim fade with distance.
    float maxRadarDistance = 10;                  ///< Metres up to which the rim shows them.
    bool rotateMap = false;  ///< The map turns with the player; otherwise the arrow does.
    float scale = 1;         ///< Multiplies both distances.
    float minimalOpacity = 0.3f;

    /// The scene's radar, even while it is hidden. With none or several it logs an error and
    /// gives null.
    static MapCanvasController* Instance();

    /// The parent for icons; null if the radar lacks one.
    engine::Object* markerGroup() const;
    /// Places, fades or hides the marker's icon.
    void checkIn(MapMarker& marker) const;
    float distanceToPlayer(engine::Vec3 place) const;

    void onCreate() override;
    void onFrame() override;

private:
    engine::Ref<MapArrow> mapArrow;
    float innerMapRadius = 0;  ///< Canvas units.
};

}  // namespace game

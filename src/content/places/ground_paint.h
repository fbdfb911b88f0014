#pragma once

#include <array>

#include "content/places/terrain.h"
#include "engine/render/texture.h"

namespace content {

/// The picture that is laid over a terrain: drifts of sand and earth, roads with their ruts, and
/// the shade at the foot of whatever stands there.
class GroundPaint {
public:
    /// `data` is the one that the terrain was read from.
    GroundPaint(const Terrain& terrain, const engine::DataNode& data);

    /// The colour of untouched land, inside the picture or beyond it.
    engine::Color landColor(engine::Vec2 point) const;

    /// Darkens the ground round a footprint whose own x axis is the unit vector `across`.
    void shadeAround(engine::Vec2 centre, engine::Vec2 size, engine::Vec2 across, float reach);
    /// Brightens the ground round a fire.
    void lightAround(engine::Vec2 centre, float reach);

    /// Its u runs along x and its v along z, over the terrain's area.
    engine::TexturePtr texture() const;

private:
    /// Calls `visit(point, index)` for each pixel of the picture within `region`.
    template <class Visit>
    void forPixels(const engine::Rect& region, Visit visit) const;
    void blend(std::size_t index, engine::Color color, float share);

    void paintLand();
    void paintPatch(const engine::DataNode& patch);
    void paintApron(const Terrain::Apron& apron);
    void paintRoad(const Terrain::Road& road);

    engine::Rect area_;
    std::array<engine::Color, 3> tones_;  ///< Of the land, from dark to pale.
    engine::Image image_;
    std::vector<float> mottle_;  ///< For each pixel, fine noise in about -0.5..0.5.
    std::vector<float> shade_;   ///< For each pixel, 0..1.
};

}  // namespace content

/*
 * Holds the table of piece kinds and turns a kind plus a layout's options into a Model. Options
 * first have their missing sizes filled in, then go to the kind's builder, and the resulting piece
 * is shaded and split into meshes. The table is constant and shared, so the span and pointers
 * handed out refer to the same entries for the whole run.
 */
#include "content/models/scenery/piece_kinds.h"

#include <algorithm>

#include "content/models/scenery/pieces.h"
#include "engine/mesh/darkening.h"

namespace content::scenery {

using namespace engine;

namespace {

using enum Surface;
using enum Seat;

// Metres within which detail is drawn. They affect neither the body nor the glow, which standIn
// draws with a distance of 0.
constexpr float litterRange = 32, propRange = 55, coverRange = 70, buildingRange = 60;

// Sizes are width, height and depth. A 0 means that the kind has no default for that side, so the
// builder sees 0 unless the layout gives a value. Two names may share a builder and differ in size
// alone, as wall and lowWall do, with heights of 2.4 and 0.95. A row that ends without a footprint
// is solid. Names are the keys for findPieceKind, which returns the first match, so they must be
// unique.
constexpr PieceKind kinds[]{
    {"house", house, {9, 0, 8}, masonry, upright, buildingRange, Footprint::setBack},
    {"stairs", stairs, {1.6f, 3.1f, 5}, masonry, upright, buildingRange},
    {"wall", wall, {5, 2.4f, 0.45f}, masonry, upright, propRange},
    {"lowWall", wall, {4, 0.95f, 0.45f}, masonry, upright, propRange},
    {"ruinedWall", ruinedWall, {5, 2.4f, 0.5f}, masonry, upright, propRange},
    {"rampart", rampart, {9, 4.4f, 1.1f}, masonry, upright, 90},
    {"bastion", bastion, {5.5f, 7.5f, 0}, masonry, upright, 90},
    {"archway", archway, {4, 3.9f, 0.7f}, masonry, upright, coverRange},
    {"gatehouse", gatehouse, {8, 9, 0}, masonry, upright, 110},
    {"fence", fence, {3.5f, 1.1f, 0}, wood, upright, coverRange},
    {"tower", tower, {5.6f, 30, 0}, masonry, upright, 110},
    {"domedHall", domedHall, {16, 7, 0}, masonry, upright, 110},
    {"fountain", fountain, {5.4f, 0, 0}, masonry, upright, propRange},
    {"well", well, {}, masonry, upright, coverRange},
    {"watchtower", watchtower, {4.4f, 5.5f, 0}, masonry, upright, buildingRange},
    {"stall", stall, {3, 0, 0}, wood, prop, propRange},
    {"cart", cart, {}, wood, prop, coverRange},
    {"pots", pots, {}, masonry, prop, 45},
    {"sacks", sacks, {}, soft, prop, 45},
    {"rugRack", rugRack, {}, soft, prop, coverRange},
    {"bench", bench, {}, wood, prop, 45},
    {"paving", paving, {10, 0, 10}, masonry, upright, 45},
    {"canopy", canopy, {5, 3.3f, 3}, soft, upright, coverRange},
    {"bunting", bunting, {12, 5, 0}, soft, upright, coverRange, Footprint::overhead},
    {"laundry", laundry, {5, 3.4f, 0}, soft, upright, propRange},
    {"powerLine", powerLine, {20, 7.5f, 0}, wood, upright, coverRange, Footprint::overhead},
    {"pole", pole, {0, 7.5f, 0}, wood, upright, coverRange},
    {"mast", mast, {0, 17, 0}, metal, upright, coverRange},
    {"flag", flag, {0, 7.5f, 0}, metal, upright, coverRange},
    {"tent", tent, {4.5f, 2.9f, 6}, soft, upright, propRange},
    {"sandbags", sandbags, {2.9f, 1.08f, 0}, soft, prop, 45},
    {"barrier", barrier, {2.8f, 0, 0}, masonry, prop, propRange},
    {"drum", drum, {}, metal, prop, propRange},
    {"crate", crate, {1.05f, 0, 0}, wood, prop, coverRange},
    {"tyres", tyres, {}, soft, prop, 45},
    {"tankTrap", tankTrap, {}, metal, prop, coverRange},
    {"wreck", wreck, {}, metal, prop, propRange},
    {"palm", palm, {0, 7.5f, 0}, wood, plant, buildingRange},
    {"acacia", acacia, {0, 4.4f, 0}, wood, plant, buildingRange},
    {"scrub", scrub, {1.1f, 0, 0}, soft, prop, coverRange},
    {"grass", grass, {0, 0.55f, 0}, soft, prop, litterRange},
    {"pond", pond, {10, 0, 7}, soft, upright, propRange},
    {"crops", crops, {9, 0, 5}, soft, prop, propRange},
    {"boulder", boulder, {2.6f, 0, 0}, masonry, prop, 45},
    {"stones", stones, {2.2f, 0, 0}, masonry, prop, litterRange},
    {"gravel", gravel, {4.5f, 0, 0}, masonry, prop, 20},
    {"rubble", rubble, {2.4f, 0, 0}, masonry, prop, 45},
    {"mesa", mesa, {140, 50, 100}, masonry, upright, 0},
    {"storageTank", storageTank, {13, 8, 0}, metal, upright, 90},
    {"fuelTank", fuelTank, {6.5f, 0, 2.4f}, metal, prop, coverRange},
    {"pipeline", pipeline, {5, 0, 0.8f}, metal, prop, propRange},
    {"pipeRack", pipeRack, {10, 5.5f, 2}, metal, prop, propRange},
    {"pumpJack", pumpJack, {3, 0, 10}, metal, plant, coverRange},
    {"flareStack", flareStack, {5.5f, 34, 0}, metal, upright, coverRange},
    {"refineryColumn", refineryColumn, {4, 18, 0}, metal, upright, coverRange},
    {"waterTower", waterTower, {11, 12, 0}, metal, upright, 90},
    {"container", container, {6, 2.6f, 2.5f}, metal, prop, coverRange},
    {"gantryCrane", gantryCrane, {21, 13, 4}, metal, upright, coverRange},
    {"wireFence", wireFence, {4.5f, 2.6f, 0.3f}, metal, prop, 45},
    {"depotGate", depotGate, {9, 6.5f, 1.2f}, metal, upright, coverRange},
    {"boomBarrier", boomBarrier, {5.5f, 0, 0.5f}, metal, upright, coverRange},
    {"floodlight", floodlight, {0, 9, 0}, metal, plant, propRange},
    {"cableReel", cableReel, {}, wood, prop, propRange},
    {"tanker", tanker, {2.4f, 0, 8.4f}, metal, prop, coverRange},
    {"cabin", cabin, {7, 2.8f, 3.2f}, metal, upright, propRange},
    {"warehouse", warehouse, {18, 5, 10}, metal, upright, coverRange},
    {"hangar", hangar, {24, 9.5f, 20}, metal, upright, 90},
    {"controlTower", controlTower, {4.4f, 14, 0}, masonry, upright, coverRange},
    {"transportPlane", transportPlane, {22, 0, 18}, metal, upright, coverRange},
    {"planeWreck", planeWreck, {20, 0, 18}, metal, upright, coverRange},
    {"jet", jet, {8.4f, 0, 11}, metal, prop, coverRange},
    {"runwayMarks", runwayMarks, {200, 0, 22}, masonry, upright, 0},
    {"windsock", windsock, {0, 6, 0}, metal, upright, coverRange},
    {"curtainWall", curtainWall, {8, 5, 3.2f}, masonry, upright, 90},
    {"roundTower", roundTower, {8, 11, 0}, masonry, upright, 90},
    {"keep", keep, {22, 25, 11}, masonry, upright, 90},
    {"bridge", bridge, {8.5f, 3.5f, 22}, masonry, upright, coverRange},
    {"column", column, {1.2f, 4.6f, 0}, masonry, plant, coverRange},
    {"portico", portico, {10, 5.2f, 1.2f}, masonry, upright, coverRange},
    {"campfire", campfire, {2, 0, 0}, masonry, prop, propRange},
    {"brazier", brazier, {}, metal, plant, propRange},
    {"torch", torch, {0, 2.1f, 0}, wood, plant, propRange},
    {"lanterns", lanterns, {10, 3.6f, 0.3f}, wood, upright, propRange},
    {"pavilion", pavilion, {5.5f, 4, 0}, soft, upright, propRange},
    {"reeds", reeds, {0, 1.7f, 0}, soft, plant, 45},
    {"stream", stream, {12, 0, 4.5f}, soft, prop, propRange},
    {"waterfall", waterfall, {3, 8, 4}, soft, upright, propRange},
    {"crag", crag, {18, 10, 18}, masonry, upright, 0},
    {"ledge", ledge, {12, 3.5f, 6}, masonry, upright, 0},
    {"spire", spire, {6, 14, 0}, masonry, upright, 0},
    {"rockArch", rockArch, {36, 19, 8}, masonry, upright, 0},
};

// An empty shape becomes null, which standIn takes as nothing to draw or collide with, so no
// renderer or collider is added for it.
MeshPtr meshOrNull(const Shape& shape) {
    return shape.empty() ? nullptr : shape.mesh();
}

}  // namespace

// Works on its own copy, so the caller's options stay as they were. Only the three sizes are
// filled in; storeys, colour, seed and the switches pass through unchanged.
PieceOptions PieceKind::completed(PieceOptions options) const {
    // Zero counts as not given, so a layout can't ask for a size of 0 where the kind has a
    // default. A house given only a depth of 6 comes out as 9 wide and 6 deep, and its height
    // stays 0 because the table has none.
    if (options.width == 0) options.width = size.x;
    if (options.height == 0) options.height = size.y;
    if (options.depth == 0) options.depth = size.z;
    return options;
}

// The piece is only read, and its blockers and motions are copied into the model. The glow and the
// hull stay out of the baking: the glow keeps its own colour in any light, and the hull is used
// for collision, not drawn.
Model PieceKind::finish(const Piece& piece) const {
    // Body and detail shade each other, so they are baked as one and then parted again.
    Shape body = darkened(piece.body + piece.detail,
                          {.strength = 0.3f, .underside = 0.1f, .onGround = true});
    // The body's faces went in first, so its face count marks where the detail starts. With 12
    // body faces and 5 of detail, faces 0 to 11 stay and 12 to 16 are parted off. This holds only
    // while darkening keeps the number and order of faces.
    const auto firstDetail = body.faces.begin() + std::ssize(piece.body.faces);
    // Copied out before the erase below, which destroys these faces. If the piece has no body,
    // this takes them all and the body's mesh becomes null.
    const Shape detail{{firstDetail, body.faces.end()}};
    body.faces.erase(firstDetail, body.faces.end());
    // The name is copied into a string that the model owns. Surface and detail distance come from
    // the kind, while the flimsy flag comes from the piece, since its builder decides that.
    return {.name = std::string(name),
            .surface = surface,
            .detailDistance = detailDistance,
            .flimsy = piece.flimsy,
            .body = meshOrNull(body),
            .detail = meshOrNull(detail),
            .glow = meshOrNull(piece.glow),
            .hull = meshOrNull(piece.hull),
            .blockers = piece.blockers,
            .motions = piece.motions};
}

std::span<const PieceKind> pieceKinds() {
    // The span views the static table without copying it, so callers may keep it or pointers into
    // it.
    return kinds;
}

const PieceKind* findPieceKind(std::string_view name) {
    // A linear search that compares whole names, case included: "lowWall" is found, "lowwall" is
    // not.
    const auto found = std::ranges::find(kinds, name, &PieceKind::name);
    // The end of the table is not an entry, so a miss is turned into null, which callers must
    // check for before using the result.
    return found == std::end(kinds) ? nullptr : found;
}

}  // namespace content::scenery

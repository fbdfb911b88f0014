#include "content/models/scenery/piece_kinds.h"

#include <algorithm>

#include "content/models/scenery/pieces.h"
#include "engine/mesh/darkening.h"

namespace content::scenery {

using namespace engine;

namespace {

using enum Surface;
using enum Seat;

constexpr float litterRange = 32, propRange = 55, coverRange = 70, buildingRange = 60;

constexpr PieceKind kinds[]{
    {"house", house, {9, 0, 8}, masonry, upright, buildingRange},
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
    {"bunting", bunting, {12, 5, 0}, soft, upright, coverRange},
    {"laundry", laundry, {5, 3.4f, 0}, soft, upright, propRange},
    {"powerLine", powerLine, {20, 7.5f, 0}, wood, upright, coverRange},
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
};

MeshPtr meshOrNull(const Shape& shape) {
    return shape.empty() ? nullptr : shape.mesh();
}

}  // namespace

PieceOptions PieceKind::completed(PieceOptions options) const {
    if (options.width == 0) options.width = size.x;
    if (options.height == 0) options.height = size.y;
    if (options.depth == 0) options.depth = size.z;
    return options;
}

Model PieceKind::finish(const Piece& piece) const {
    // Body and detail shade each other, so they are baked as one and then parted again.
    Shape body = darkened(piece.body + piece.detail,
                          {.strength = 0.3f, .underside = 0.1f, .onGround = true});
    const auto firstDetail = body.faces.begin() + std::ssize(piece.body.faces);
    const Shape detail{{firstDetail, body.faces.end()}};
    body.faces.erase(firstDetail, body.faces.end());
    return {.name = std::string(name),
            .surface = surface,
            .detailDistance = detailDistance,
            .flimsy = piece.flimsy,
            .body = meshOrNull(body),
            .detail = meshOrNull(detail),
            .hull = meshOrNull(piece.hull),
            .blockers = piece.blockers};
}

std::span<const PieceKind> pieceKinds() {
    return kinds;
}

const PieceKind* findPieceKind(std::string_view name) {
    const auto found = std::ranges::find(kinds, name, &PieceKind::name);
    return found == std::end(kinds) ? nullptr : found;
}

}  // namespace content::scenery

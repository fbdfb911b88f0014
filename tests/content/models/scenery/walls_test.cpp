#include <gtest/gtest.h>

#include <cmath>

#include "content/models/scenery/piece_kinds.h"
#include "engine/render/mesh.h"

namespace content::scenery {
namespace {

using namespace engine;

/// The baked shade of a corner: its colour in the finished model over its paint.
float shadeOf(const Face& painted, int corner, const Mesh& baked) {
    for (const Vertex& vertex : baked.vertices) {
        if (distance(vertex.position, painted.corners[corner]) < 1e-4f &&
            dot(vertex.normal, painted.normal()) > 0.99f) {
            return vertex.color.g / painted.colors[corner].g;
        }
    }
    ADD_FAILURE() << "no baked vertex at a corner of the wall's face";
    return 0;
}

TEST(WallTest, TheFaceOfAWallIsLitAlongItsTopBetweenThePiers) {
    for (const char* name : {"wall", "lowWall"}) {
        const PieceKind& kind = *findPieceKind(name);
        const PieceOptions options = kind.completed({.seed = 5});
        const Piece piece = kind.build(options);
        const Model model = kind.finish(piece);
        int corners = 0;
        float shade = 0;
        for (const Face& face : piece.body.faces) {
            if (face.normal().z < 0.99f || std::abs(face.centre().z - options.depth / 2) > 0.01f)
                continue;
            for (int i = 0; i < face.count; ++i) {
                if (face.corners[i].y < options.height - 0.01f) continue;
                shade += shadeOf(face, i, *model.body);
                ++corners;
            }
        }
        ASSERT_EQ(corners, 2) << name;
        // The coping and the piers shade the ends a little; a face that reached into a pier
        // would be baked as if shut in, and the whole face darkened by it.
        EXPECT_GT(shade / corners, 0.88f) << name;
    }
}

}  // namespace
}  // namespace content::scenery

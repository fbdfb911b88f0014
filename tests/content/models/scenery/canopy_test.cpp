/*
 * Stands a canopy in the scene and sends the same downward ray at it three times: the scenery
 * query must meet it, while the masks of both sides' shots must let it through.
 */
#include <gtest/gtest.h>

#include "content/models/scenery/piece_kinds.h"
#include "engine/physics/physics.h"
#include "game/core/layers.h"
#include "support/game_test.h"

namespace content::scenery {
namespace {

using namespace engine;

class CanopyTest : public GameTest {};

TEST_F(CanopyTest, AnAwningHidesWhoeverIsUnderItButShotsPassThrough) {
    const PieceKind* canopy = findPieceKind("canopy");
    ASSERT_NE(canopy, nullptr);
    canopy->model().standIn(scene().create("Market"));

    const Vec3 above{0, 10, 0};
    // From height 10 a ray of 9 ends at height 1, so it cannot be ground at 0 that it meets.
    EXPECT_TRUE(physics().raycastScenery(above, -axis::up, 9).has_value());
    EXPECT_FALSE(physics().raycast(above, -axis::up, 9, game::mask::playerShots).has_value());
    EXPECT_FALSE(physics().raycast(above, -axis::up, 9, game::mask::enemyShots).has_value());
}

}  // namespace
}  // namespace content::scenery

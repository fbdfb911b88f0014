#include "content/templates/weapons/pickups.h"

#include <gmock/gmock.h>

#include "engine/physics/collider.h"
#include "engine/scene/scene.h"
#include "game/core/tags.h"
#include "support/game_test.h"

namespace content {
namespace {

using namespace engine;

class StartingCrate : public GameTest {
protected:
    StartingCrate() { scene().create("Ground", {0, -1, 0}).add<BoxCollider>(Vec3{100, 2, 100}); }

    /// A bush as a place stands it: drawn, tagged as soft, and with no collider.
    static void bushAt(Vec3 at) { scene().create("scrub", at).tag = game::tag::nodecal; }

    /// Where the crate settles when the player stands at the origin, facing +z.
    Vec3 crateSpot() {
        Object& crate = spawn(ammoCrateNearby(), {});
        runFrames(2);
        return crate.position();
    }

    /// The first spot that it looks at: 3 m away, 70 degrees to the right.
    static Vec3 firstSpot() { return euler(0, 70, 0) * axis::forward * 3.0f; }
};

TEST_F(StartingCrate, StepsAsideToTheFirstOpenSpotThatNoBushCovers) {
    EXPECT_LT(distance(crateSpot(), firstSpot()), 0.05f);

    bushAt(firstSpot() + Vec3{0.4f, 0, 0.3f});
    const Vec3 spot = crateSpot();
    EXPECT_GT(distance(spot, firstSpot()), 1.6f);
    EXPECT_NEAR(length(Vec2{spot.x, spot.z}), 3, 0.05f);
}

TEST_F(StartingCrate, StillStepsAsideWhenBushesStandAllRound) {
    for (float turn = 0; turn < 360; turn += 10) bushAt(euler(0, turn, 0) * axis::forward * 3.0f);
    EXPECT_LT(distance(crateSpot(), firstSpot()), 0.05f);
}

}  // namespace
}  // namespace content

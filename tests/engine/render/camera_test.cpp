/*
 * Checks the mapping between world and screen points, and the choice of the camera and environment
 * in force. Screen points carry the depth along the view as z, so they can be turned back into
 * world points.
 */
#include "engine/render/camera.h"

#include "engine/render/environment.h"
#include "engine/render/screen.h"
#include "support/engine_test.h"

using namespace engine;

using CameraTest = EngineTest;

TEST_F(CameraTest, ScreenPointsStartBottomLeftAndTheFieldOfViewIsVertical) {
    screen() = {200, 100};
    Camera& camera = scene().create("Camera", {0, 1, 0}, euler(0, 90, 0)).add<Camera>();
    camera.fieldOfView = 90;

    // The camera looks along +x. With 90 degrees from top to bottom, the view reaches 10 up at
    // depth 10, and 20 sideways because the screen is twice as wide as high.
    EXPECT_TRUE(isNear(camera.worldToScreen({10, 11, 0}), {100, 100, 10}));
    EXPECT_TRUE(isNear(camera.worldToScreen({10, -9, 20}), {0, 0, 10}));
    // Behind the camera, depth is negative.
    EXPECT_LT(camera.worldToScreen({-5, 1, 0}).z, 0);
}

TEST_F(CameraTest, RaysAndScreenPointsAgreeWithinAViewport) {
    Camera& camera = scene().create("Camera", {3, 2, 1}, euler(20, -40, 5)).add<Camera>();
    camera.viewport = {{0.5f, 0.25f}, {1, 1}};
    const Vec3 point{-2, 0, 9};

    const Vec3 seen = camera.worldToScreen(point);
    EXPECT_TRUE(isNear(camera.screenToWorld(seen), point));
    const Ray ray = camera.screenRay(Vec2{seen});
    // Passing a distance to at() works because the ray's direction has length 1.
    EXPECT_TRUE(isNear(ray.at(distance(ray.origin, point)), point));
}

TEST_F(CameraTest, TheMainCameraIsTaggedAndRunning) {
    scene().create("Weapon camera").add<Camera>();
    Camera& player = scene().create("Player camera").add<Camera>();
    player.object().tag = Camera::mainTag;
    // The untagged camera was made first and is passed over.
    EXPECT_EQ(Camera::main(), &player);

    player.setEnabled(false);
    EXPECT_EQ(Camera::main(), nullptr);
}

TEST_F(CameraTest, TheEnvironmentEnabledLastHolds) {
    Environment& day = scene().create("Day").add<Environment>();
    Environment& dusk = scene().create("Dusk").add<Environment>();
    EXPECT_EQ(Environment::current(), &dusk);

    day.setEnabled(false);
    // Enabling again moves "Day" ahead of "Dusk"; when it goes inactive, "Dusk" takes over again.
    day.setEnabled(true);
    EXPECT_EQ(Environment::current(), &day);

    day.object().setActive(false);
    EXPECT_EQ(Environment::current(), &dusk);
}

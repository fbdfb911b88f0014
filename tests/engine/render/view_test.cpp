/*
 * Checks that drawing into a viewport widened by a guard band moves nothing on the screen, and
 * that the band spares triangles from clipping. One test projects points through the plain and the
 * widened view and compares pixels; the other sifts triangles of growing reach through both and
 * looks at their clipping flag.
 */
#include "engine/render/passes/view.h"

#include "engine/render/camera.h"
#include "engine/render/passes/sieve.h"
#include "support/engine_test.h"

using namespace engine;
using passes::View;

namespace {

/// Where the driver puts `point`, in pixels of the target.
Vec2 pixelOf(const glm::mat4& projection, Rect viewport, Vec3 point) {
    const Vec4 clip = projection * Vec4{point, 1};
    // Dividing by w gives -1 to 1 across the viewport, which is shifted and halved to 0 to 1 and
    // then stretched to its size in pixels.
    return viewport.min + (Vec2{clip} / clip.w + 1.0f) / 2.0f * viewport.size();
}

using ViewTest = EngineTest;

TEST_F(ViewTest, AWiderViewportPutsEveryPointOnTheSamePixel) {
    const Camera& camera = scene().create("Camera", {1, 2, -3}, euler(10, 20, 0)).add<Camera>();
    for (const Rect& area : {Rect{{0, 0}, {1280, 720}}, Rect{{100, 50}, {741, 411}}}) {
        for (const float scale : {1.0f, 2.0f, 2.5f, 3.0f}) {
            SCOPED_TRACE(testing::Message() << area.max.x << " wide, " << scale);
            const View view{camera, area, false, scale};
            // The widening is split between two sides: at scale 2 a picture 1280 wide gets 640 on
            // each. Rounding may take off up to half a pixel.
            EXPECT_GE(view.guardBand.x, area.size().x * (scale - 1) / 2 - 0.5f);
            EXPECT_EQ(view.guardBand, glm::round(view.guardBand));  // The viewport stays whole.
            for (const Vec3& point : {Vec3{1, 2, 5}, Vec3{-20, 4, 30}, Vec3{9, -3, 2}}) {
                const Vec2 truly = pixelOf(view.viewProjection, area, point);
                const Vec2 drawn = pixelOf(view.guardedProjection(), view.viewport(area), point);
                EXPECT_NEAR(drawn.x, truly.x, 1e-3f);
                EXPECT_NEAR(drawn.y, truly.y, 1e-3f);
            }
        }
    }
}

TEST_F(ViewTest, OnlyTrianglesBeyondTheGuardBandOrNearPlaneNeedClipping) {
    const Camera& camera = scene().create("Camera").add<Camera>();
    const Rect area{{0, 0}, {1280, 720}};
    // At 10 m ahead, the picture is some 20 m wide, and the guard band as wide again on each side.
    // Each triangle reaches right from the middle.
    struct Case {
        float reach;  ///< Metres to the right.
        float nearest;
        bool clippedBare, clippedGuarded;
    };
    // Tripled, the view reaches some 30 metres right of the middle: 15 lies between the bare edge
    // and the guarded one, and 40 is beyond both. A corner at 0.01 metres is before the near
    // plane, which no guard band helps.
    for (const Case& c : {Case{2, 10, false, false}, Case{15, 10, true, false},
                          Case{40, 10, true, true}, Case{2, 0.01f, true, true}}) {
        SCOPED_TRACE(c.reach);
        const std::array<Vec3, 3> corners{Vec3{0, 0, c.nearest}, Vec3{c.reach, 0, 10},
                                          Vec3{0, 1, 10}};
        for (const float scale : {1.0f, 3.0f}) {
            const View view{camera, area, false, scale};
            // Nothing has been added to it, so the sieve cannot drop a triangle as hidden.
            const passes::Occlusion nothing{view};
            const auto showing =
                passes::Sieve{view, nothing}.sift(corners[0], corners[1], corners[2]);
            ASSERT_TRUE(showing);
            EXPECT_EQ(showing->clipped, scale == 1 ? c.clippedBare : c.clippedGuarded);
        }
    }
}

}  // namespace

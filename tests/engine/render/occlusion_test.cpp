#include "engine/render/passes/occlusion.h"

#include <algorithm>
#include <random>

#include "engine/render/camera.h"
#include "support/engine_test.h"

using namespace engine;
using passes::Occlusion;
using passes::RowBand;

namespace {

/// A box with a wall across its front, which faces a camera at the origin that looks along +z.
struct Block {
    Bounds box;
    std::array<Vec3, 3> wall;
};

/// Blocks of all sizes before the camera, nearest first, as the scenery is looked over.
std::vector<Block> blocks() {
    std::mt19937 random{7};
    const auto between = [&](float low, float high) {
        return std::uniform_real_distribution<float>{low, high}(random);
    };
    std::vector<Block> found;
    for (int i = 0; i < 400; ++i) {
        const float depth = 1 + static_cast<float>(i) * 0.2f;
        const Vec3 centre{between(-depth, depth), between(-depth, depth) * 0.6f, depth};
        const Vec3 half{between(0.05f, 0.2f) * depth, between(0.05f, 0.2f) * depth, 0.5f};
        const Vec3 front = centre - Vec3{0, 0, half.z};
        found.push_back(
            {.box = {centre - half, centre + half},
             .wall = {front + Vec3{-half.x, -half.y, 0}, front + Vec3{-half.x, half.y, 0},
                      front + Vec3{half.x, -half.y, 0}}});
    }
    // And one wall that reaches behind the eye, across the bottom of the picture.
    found.insert(found.begin() + 40, {.box = {{-2, -3, -1}, {2, -1, 4}},
                                      .wall = {{{-3, -2, -1}, {3, -2, 4}, {3, -2, -1}}}});
    return found;
}

/// Which blocks show, looking over `bands` bands in turn as threads would at once.
std::vector<bool> search(Occlusion& occlusion, const std::vector<Block>& blocks, int bands) {
    std::vector<bool> shows(blocks.size());
    for (int index = 0; index < bands; ++index) {
        const RowBand band{index, bands};
        for (std::size_t i = 0; i < blocks.size(); ++i) {
            if (occlusion.hides(blocks[i].box, band)) continue;
            const auto& [a, b, c] = blocks[i].wall;
            occlusion.add(a, b, c, band);
            shows[i] = true;
        }
    }
    return shows;
}

class OcclusionTest : public EngineTest {
protected:
    passes::View view() const { return {camera_, {{0, 0}, {1280, 720}}, false}; }

    Camera& camera_ = scene().create("Camera").add<Camera>();
};

TEST_F(OcclusionTest, BandsLookedOverApartFindWhatTheWholePictureFinds) {
    const std::vector<Block> all = blocks();
    Occlusion whole{view()};
    const std::vector<bool> shown = search(whole, all, 1);
    ASSERT_GT(std::ranges::count(shown, true), 20);
    ASSERT_GT(std::ranges::count(shown, false), 20);

    for (const int bands : {2, 3, 7, 8}) {
        SCOPED_TRACE(bands);
        Occlusion banded{view()};
        EXPECT_EQ(search(banded, all, bands), shown);
        for (const Block& block : all) {
            EXPECT_EQ(banded.hides(block.box), whole.hides(block.box));
            const Rect area{{0.05f, 0.02f}, {0.1f + block.box.min.x / 50, 0.9f}};
            EXPECT_EQ(banded.hides(area, 1 / block.box.max.z),
                      whole.hides(area, 1 / block.box.max.z));
        }
    }
}

/// A wall at `depth` from side to side and top to bottom, but for a slit `slit` wide up the middle.
void addSlitWall(Occlusion& occlusion, float depth, float slit, Occlusion::Cover cover) {
    for (const float side : {-1.0f, 1.0f}) {
        const float inner = side * slit / 2, outer = side * depth * 4;
        const Vec3 a{inner, -depth, depth}, b{outer, -depth, depth}, c{outer, depth, depth},
            d{inner, depth, depth};
        occlusion.add(a, b, c, {}, cover);
        occlusion.add(a, c, d, {}, cover);
    }
}

TEST_F(OcclusionTest, WholeCellsLeaveASlitBetweenTheirCentresOpen) {
    const passes::View seen = view();
    const float pixel = 1 / seen.pixelsPerMetre;  // Metres, one metre ahead.
    // The slit, two pixels wide, lies between the centres of the two middle cells.
    const Bounds beyond{{-10 * pixel, -0.5f, 20}, {10 * pixel, 0.5f, 20.5f}};
    const Bounds aside{{4, -0.5f, 20}, {5, 0.5f, 20.5f}};

    Occlusion centres{seen};
    addSlitWall(centres, 2, 4 * pixel, Occlusion::Cover::centres);
    EXPECT_TRUE(centres.hides(beyond));

    Occlusion whole{seen};
    addSlitWall(whole, 2, 4 * pixel, Occlusion::Cover::whole);
    EXPECT_FALSE(whole.hides(beyond));
    EXPECT_TRUE(whole.hides(aside));
}

TEST_F(OcclusionTest, WhatLiesUnderAnotherPictureIsHiddenAtAnyDepth) {
    Occlusion above{view()};
    addSlitWall(above, 5, 2, Occlusion::Cover::whole);
    const Bounds near{{0.5f, -0.1f, 1}, {0.6f, 0.1f, 1.1f}};
    const Bounds inSlit{{-0.1f, -0.1f, 1}, {0.1f, 0.1f, 1.1f}};
    ASSERT_FALSE(above.hides(near));

    Occlusion whole{view()};
    whole.lieUnder(above);
    EXPECT_TRUE(whole.hides(near));
    EXPECT_FALSE(whole.hides(inSlit));
    Occlusion banded{view()};
    for (int band = 0; band < 3; ++band) banded.lieUnder(above, {band, 3});
    EXPECT_TRUE(banded.hides(near));
    EXPECT_FALSE(banded.hides(inSlit));
}

}  // namespace

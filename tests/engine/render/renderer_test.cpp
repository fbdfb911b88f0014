/*
 * Draws small scenes of flat squares and reads single pixels, whole pictures or draw counts back
 * from the renderer. A fixture holds the camera, overlay and renderer that the tests share; its
 * helpers put squares into the scene, draw it and turn a world point into the colour seen there. A
 * test sets up the scene, reads, changes something and reads again, and each colour reading draws
 * a new picture. The statistics therefore tell of the latest reading, so they must be checked
 * straight after the draw they are meant for.
 */
#include "engine/render/renderer.h"

#include "engine/render/camera.h"
#include "engine/render/draw_list.h"
#include "engine/render/effect_source.h"
#include "engine/render/environment.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/point_light.h"
#include "engine/render/screen.h"
#include "support/engine_test.h"

using namespace engine;

namespace {

constexpr Color red = rgb(0xff0000);
constexpr Color green = rgb(0x00ff00);
constexpr Color blue = rgb(0x0000ff);
constexpr Color black = rgb(0x000000);
constexpr Color grey = rgb(0x808080);
constexpr Layer weaponLayer{12};

/// A square that faces -z, towards a camera at the origin.
MeshPtr square(float side) {
    Mesh mesh;
    for (const Vec2& corner : {Vec2{-1, -1}, Vec2{-1, 1}, Vec2{1, 1}, Vec2{1, -1}}) {
        mesh.vertices.push_back({Vec3{corner * side / 2.0f, 0}, -axis::forward});
    }
    // Seen from -z, both triangles run clockwise, which is the order of a front face. Reversing it
    // would make one-sided squares vanish.
    mesh.indices = {0, 1, 2, 0, 2, 3};
    return std::make_shared<Mesh>(mesh);
}

// Compares red, green and blue to within 0.02 and leaves alpha out.
testing::AssertionResult looksLike(Color actual, Color expected) {
    return isNear({actual.r, actual.g, actual.b}, {expected.r, expected.g, expected.b}, 0.02f);
}

class RendererTest : public EngineTest {
protected:
    RendererTest() {
        screen() = {160, 120};
        camera_.clear = Clear::color;
    }

    static MeshRenderer& card(Vec3 position, Color color, float side = 1) {
        return scene()
            .create("Card", position)
            .add<MeshRenderer>(square(side), Material{color, Shading::emissive});
    }

    /// A lit, static square that faces up.
    static MeshRenderer& slab(Vec3 position, float side) {
        MeshRenderer& slab = scene()
                                 .create("Slab", position, euler(90, 0, 0))
                                 .add<MeshRenderer>(square(side), Material{grey});
        slab.isStatic = true;
        return slab;
    }

    /// Looks down on level ground, with the sun half way up the sky towards +x.
    Environment& makeYard() {
        slab({}, 20);
        camera_.object().setLocalPose({{0, 15, 0}, euler(90, 0, 0)});
        Environment& environment = scene().create("Environment").add<Environment>();
        environment.sunElevation = 45;
        environment.sunHeading = 90;
        environment.litArea = {{-10, -10}, {10, 10}};
        return environment;
    }

    Image picture() {
        // Drawing afresh on every call lets changes to the scene since the last reading show.
        renderer_.draw(overlay_);
        return renderer_.screenshot();
    }
    Color atScreen(Vec2 point) {
        // Screen points count up from the bottom but image rows count down from the top: in a
        // picture 120 high, y 101 is read from row 120 - 1 - 101 = 18.
        return toColor(picture().at(static_cast<int>(point.x),
                                    screen().height - 1 - static_cast<int>(point.y)));
    }
    // Gives the colour of whatever shows in front at that place on the screen, which need not be
    // the thing at `point`. Some tests rely on this to see that something covers it.
    Color at(Vec3 point) { return atScreen(Vec2{camera_.worldToScreen(point)}); }

    Camera& camera_ = scene().create("Camera").add<Camera>();
    DrawList overlay_;
    Renderer renderer_;
};

TEST_F(RendererTest, XIsRightYIsUpAndOnlyClockwiseFacesShow) {
    for (const bool isStatic : {false, true}) {
        SCOPED_TRACE(isStatic);
        MeshRenderer& shown = card({2, 2, 5}, red);
        shown.isStatic = isStatic;
        // The middle of the screen is (80, 60), and the card's centre lies about 41 pixels right
        // of it and above it. Its mirror place at x 39 must stay empty.
        EXPECT_TRUE(looksLike(atScreen({121, 101}), red));
        EXPECT_TRUE(looksLike(atScreen({39, 101}), black));

        // A negative scale turns the winding of the triangles round, yet the card must still show
        // its front.
        shown.object().setLocalScale({-1, 1, 1});
        EXPECT_TRUE(looksLike(at({2, 2, 5}), red)) << "mirrored";
        shown.object().setLocalEuler({0, 180, 0});
        EXPECT_TRUE(looksLike(at({2, 2, 5}), black)) << "from behind";
        shown.material.twoSided = true;
        EXPECT_TRUE(looksLike(at({2, 2, 5}), red)) << "two-sided";
        destroyNow(shown.object());
    }
}

TEST_F(RendererTest, AWeaponCameraDrawsItsOwnLayerOverNearerWalls) {
    // The red wall is nearer and wide enough to cover the green card, so green can show only if
    // the weapon camera forgets the wall's depth.
    card({0, 0, 2}, red, 10);
    card({0, 0, 5}, green).object().setLayer(weaponLayer);
    camera_.cullingMask = LayerMask::allBut({weaponLayer});
    Camera& weaponCamera = camera_.object().addChild("Weapon camera").add<Camera>();
    weaponCamera.cullingMask = {weaponLayer};
    weaponCamera.clear = Clear::depthOnly;

    weaponCamera.depth = 1;
    EXPECT_TRUE(looksLike(at({0, 0, 5}), green));
    EXPECT_TRUE(looksLike(at({2, 0, 5}), red));

    // Now the weapon camera draws first, and the main camera's clearing and wall cover what it
    // drew.
    weaponCamera.depth = -1;
    EXPECT_TRUE(looksLike(at({0, 0, 5}), red));
}

TEST_F(RendererTest, SeeThroughThingsBlendFromBackToFrontAndHideBehindSolidOnes) {
    // The cards are added nearest first, against the order they must blend in. Green added to blue
    // gives (0, 1, 1), and half red over that gives (0.5, 0.5, 0.5), which is grey. The last card
    // lies behind the solid blue one and must add nothing.
    card({0, 0, 3}, red.withAlpha(0.5f)).material.blend = Blend::alpha;
    card({0, 0, 4}, green).material.blend = Blend::additive;
    card({0, 0, 5}, blue);
    card({0, 0, 6}, red).material.blend = Blend::alpha;
    EXPECT_TRUE(looksLike(at({0, 0, 5}), grey));
}

TEST_F(RendererTest, SunShadowsFallAwayFromTheSunAndFollowTheScenery) {
    makeYard();
    const Color sunny = at({-3, 0, 0});
    // With the sun at 45 degrees towards +x, a roof 3 metres up throws its shadow 3 metres towards
    // -x. It is 2 wide, so it shades x -4 to -2.
    MeshRenderer& roof = slab({0, 3, 0}, 2);
    const Color shady = at({-3, 0, 0});
    EXPECT_LT(shady.r, sunny.r * 0.7f);
    // The light left in the shade is bluer than it is red.
    EXPECT_GT(shady.b, shady.r);
    EXPECT_TRUE(looksLike(at({3, 0, 0}), sunny));
    EXPECT_TRUE(looksLike(at({0, 3, 0}), sunny)) << "a surface must not shade itself";

    // The roof is static but still moved, so its old shadow has to go as well as the new one
    // appear.
    roof.object().setPosition({0, 3, 4});
    EXPECT_TRUE(looksLike(at({-3, 0, 0}), sunny));
    EXPECT_TRUE(looksLike(at({-3, 0, 4}), shady));

    roof.setEnabled(false);
    EXPECT_TRUE(looksLike(at({-3, 0, 4}), sunny));
}

TEST_F(RendererTest, ATileWhollyInShadowMatchesTheGroundBesideItAndLightsUpWhenTheRoofGoes) {
    makeYard();
    slab({-3, 0.01f, 0.8f}, 1);
    // The shadow covers x -5 to -1 and z -2 to 2, so the tile, at z 0.3 to 1.3, lies wholly inside
    // it. The point at z -0.8 is bare ground in the same shadow.
    MeshRenderer& roof = slab({0, 3, 0}, 4);
    EXPECT_TRUE(looksLike(at({-3, 0, 0.8f}), at({-3, 0, -0.8f})));
    EXPECT_LT(at({-3, 0, 0.8f}).r, at({3, 0, 0}).r * 0.7f);

    roof.setEnabled(false);
    EXPECT_TRUE(looksLike(at({-3, 0, 0.8f}), at({3, 0, 0})));
}

TEST_F(RendererTest, ShadowsStayRightWhileAMovedRoofIsTakenInAndSettleAsIfDrawnAfresh) {
    makeYard();
    camera_.object().setLocalPose({{0, 25, 0}, euler(90, 0, 0)});
    // More tiles than are looked over in one picture, so that the roof's shadow settles over a few.
    for (float x = -8; x <= 8; x += 2) {
        for (float z = -8; z <= 8; z += 2) slab({x, 0.01f, z}, 1);
    }
    MeshRenderer& roof = slab({6, 3, 5}, 4);
    roof.material.gloss = 0.5f;  // So that it is merged apart from the ground, which stays.
    // Draws the roof's shadow at its first place, so that there is an old shadow to replace after
    // the move.
    picture();

    roof.object().setPosition({2, 3, -3});
    constexpr int settlingFrames = 3;
    std::vector<Image> settling;
    settling.reserve(settlingFrames);
    for (int frame = 0; frame < settlingFrames; ++frame) settling.push_back(picture());
    const Image settled = picture();
    // A renderer with no earlier pictures sets the standard: once settled, the used one must match
    // it pixel for pixel.
    Renderer fresh;
    fresh.draw(overlay_);
    EXPECT_TRUE(fresh.screenshot() == settled);

    // While the shadow settles, pixels may differ slightly from the final picture, within the
    // tolerance of looksLike, but no stale or missing shadow may show.
    const auto looksSettled = [&](const Image& image) {
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                if (!looksLike(toColor(image.at(x, y)), toColor(settled.at(x, y)))) {
                    return testing::AssertionFailure() << "at " << x << ", " << y;
                }
            }
        }
        return testing::AssertionSuccess();
    };
    for (const Image& image : settling) EXPECT_TRUE(looksSettled(image));
}

TEST_F(RendererTest, GroundBeyondTheShadowMapIsInTheSunWhileAShadowAtItsEdgeStays) {
    makeYard();
    camera_.object().setLocalPose({{0, 25, 0}, euler(90, 0, 0)});
    slab({0, 0, -13}, 4);  // The map ends at the lit area's edge across the sun's way.
    slab({-3, 2, -9}, 2);  // Its shadow reaches that edge.
    const Color sunny = at({3, 0, 0});
    EXPECT_TRUE(looksLike(at({0, 0, -13}), sunny));
    // From 2 metres up the shadow falls 2 metres towards -x, over x -6 to -4 and z -10 to -8, so
    // this point is just inside the edge of the lit area.
    EXPECT_LT(at({-5, 0, -9.6f}).r, sunny.r * 0.7f);
}

TEST_F(RendererTest, ASpeckIsDrawnOnlyIfItCoversThePixelsCentre) {
    // At this distance the speck is about 0.7 pixels wide. Set on the pixel's centre at (40.5,
    // 30.5) it covers that centre; set on the corner at (41, 31) it falls between the four centres
    // around it.
    MeshRenderer& speck = card(camera_.screenToWorld({40.5f, 30.5f, 10}), red, 0.07f);
    EXPECT_GT(atScreen({40.5f, 30.5f}).r, 0.2f) << "the edge filter dims a lone pixel";

    speck.object().setPosition(camera_.screenToWorld({41, 31, 10}));
    picture();
    EXPECT_EQ(renderer_.stats().triangles, 0);
}

TEST_F(RendererTest, AContactShadowLiesOnTheNearestFloorBelow) {
    makeYard();
    slab({4, 5, 0}, 3).castsShadow = false;
    const Color sunny = at({4, 5, 0});
    // Upright, and so edge-on to the camera.
    MeshRenderer& figure = card({4, 5.5f, 0}, red);
    figure.contactShadow = 1;
    // The sun shines along the card's own plane, so the card throws next to no sun shadow, and the
    // darkening beside it comes from the contact shadow.
    EXPECT_LT(at({3.7f, 5, 0.2f}).r, sunny.r * 0.8f);
    EXPECT_TRUE(looksLike(at({-4, 0, 0}), sunny));
}

TEST_F(RendererTest, APointLightBrightensWhatIsWithinItsRange) {
    makeYard();
    const Color sunny = at({});
    PointLight& flash = scene().create("Flash", {4, 1, 0}).add<PointLight>();
    flash.range = 4;
    EXPECT_GT(at({4, 0, 0}).r, sunny.r + 0.3f);
    // This point is more than 6 metres from the flash, beyond its range of 4.
    EXPECT_TRUE(looksLike(at({-2, 0, 0}), sunny));
}

TEST_F(RendererTest, ALightmapTintsTheSceneryInItsOwnTile) {
    Environment& environment = makeYard();
    slab({-7.5f, 0.1f, 5}, 2);
    const Color sunny = at({-7.5f, 0, 5});
    // The image is green all over, so it does not matter which part of it a point reads. Only the
    // tile does: this one takes in (-7.5, 5) but not (7.5, 5).
    environment.lightmaps[0] = makeTexture(Image{2, 2, toPixel(green)});
    EXPECT_TRUE(looksLike(at({-7.5f, 0, 5}), sunny * green));
    EXPECT_TRUE(looksLike(at({7.5f, 0, 5}), sunny));
}

TEST_F(RendererTest, SkinnedVerticesFollowTheirBoneFromWhereItRested) {
    Object& figure = scene().create("Figure", {0, 0, 5});
    Object& arm = figure.addChild("Arm", {1, 0, 0});
    auto& skin = figure.add<SkinnedMeshRenderer>(square(1), Material{red, Shading::emissive});
    // The arm is bound while unturned, and that pose is the rest from which later movement counts.
    skin.bind({&arm});
    EXPECT_TRUE(looksLike(at({0, 0, 5}), red));

    // The square turns half way round the arm at x 1, not round its own middle, so its centre goes
    // from x 0 to x 2.
    arm.setLocalEuler({0, 0, 180});
    EXPECT_TRUE(looksLike(at({0, 0, 5}), black));
    EXPECT_TRUE(looksLike(at({2, 0, 5}), red));
}

TEST_F(RendererTest, SmallThingsDropOutWithDistanceUnlessZoomedInOn) {
    card({0, 0, 50}, red, 5).drawDistance = 30;
    EXPECT_TRUE(looksLike(at({0, 0, 50}), black));
    EXPECT_EQ(renderer_.stats().drawCalls, 0);

    // The card is still 50 metres away, beyond its draw distance of 30, but the narrower view
    // enlarges it enough to be drawn.
    camera_.fieldOfView = 20;
    EXPECT_TRUE(looksLike(at({0, 0, 50}), red));
}

TEST_F(RendererTest, WhatIsWhollyBehindAWallIsNotDrawnButWhatPeepsOutIs) {
    card({0, 0, 5}, red, 2).isStatic = true;
    for (const bool isStatic : {false, true}) {
        SCOPED_TRACE(isStatic);
        MeshRenderer& lurker = card({0, 0, 10}, green);
        lurker.isStatic = isStatic;
        picture();
        picture();  // The first also drew the shadow map.
        // The two triangles are the wall's. At twice the wall's distance, its 1 metre half-width
        // hides everything out to 2 metres, and the lurker reaches only 0.5.
        EXPECT_EQ(renderer_.stats().triangles, 2);

        // The card now spans x 1.4 to 2.4 and so shows past the hidden 2 metres, where the point
        // at 2.2 is read.
        lurker.object().setPosition({1.9f, 0, 10});
        EXPECT_TRUE(looksLike(at({2.2f, 0, 10}), green));
        // Just 1 centimetre before the wall, it must not be taken for hidden.
        lurker.object().setPosition({0, 0, 4.99f});
        EXPECT_TRUE(looksLike(at({0, 0, 5}), green));
        destroyNow(lurker.object());
    }
}

TEST_F(RendererTest, WhatAMeshBeforeTheEyeHidesIsNotDrawnButWhatShowsBesideItIs) {
    const Vec3 far{6, -6, 20};
    card(far, green, 2).isStatic = true;
    Camera& weaponCamera = camera_.object().addChild("Weapon camera").add<Camera>();
    weaponCamera.cullingMask = {weaponLayer};
    weaponCamera.clear = Clear::depthOnly;
    weaponCamera.depth = 1;
    camera_.cullingMask = LayerMask::allBut({weaponLayer});
    const auto drawn = [&] {
        picture();
        picture();  // The first also drew the shadow map.
        return renderer_.stats().triangles;
    };

    for (const bool onTop : {false, true}) {
        SCOPED_TRACE(onTop);
        MeshRenderer& shutter = card({0, 0, 1}, red, 2);  // It fills the view.
        // In the second round the shutter belongs to the camera that draws later, yet it must
        // still spare the main camera the green card.
        if (onTop) shutter.object().setLayer(weaponLayer);
        EXPECT_EQ(drawn(), 2);
        EXPECT_TRUE(looksLike(at(far), red));

        // The shutter's left edge is now at x 0.6, one metre ahead, while the green card is seen
        // at about 6 / 20 = 0.3. Both are in view, which makes 2 + 2 triangles.
        shutter.object().setPosition({1.6f, 0, 1});
        EXPECT_EQ(drawn(), 4);
        EXPECT_TRUE(looksLike(at(far), green));
        destroyNow(shutter.object());
    }
}

TEST_F(RendererTest, TheStepsOfASlantedEdgeAreBlended) {
    // Its top edge crosses the middle of the picture, rising one pixel in ten.
    card({1, -10, 5}, Color{}, 20.1f).object().setLocalEuler({0, 0, 5.71f});
    const Image image = picture();
    // Sums a column's red to give the height of the edge in it, with fractions for blended pixels.
    // Hard steps would change this by 0 or 1 between neighbours, and a change of 1 is 0.9 off the
    // slope of 0.1.
    const auto coverage = [&](int x) {
        float sum = 0;
        for (int y = 0; y < image.height(); ++y) sum += toColor(image.at(x, y)).r;
        return sum;
    };
    for (int x = 40; x < 120; ++x) EXPECT_NEAR(coverage(x + 1) - coverage(x), 0.1f, 0.2f) << x;
}

TEST_F(RendererTest, EffectsWithOneMaterialShareADrawCall) {
    struct Spark : Component, EffectSource {
        void addEffects(EffectBatch& batch) const override {
            batch.addBillboard({{}, Shading::emissive, Blend::additive}, {{0, 0}, {1, 1}},
                               position(), 1, grey);
        }
    };
    scene().create("Spark", {0, 0, 5}).add<Spark>();
    scene().create("Spark", {0, 0, 6}).add<Spark>();
    scene().create("Spent spark", {2, 0, 5}).add<Spark>().setEnabled(false);

    // The two sparks are half grey and add up to white.
    EXPECT_TRUE(looksLike(at({0, 0, 5}), Color{}));
    EXPECT_TRUE(looksLike(at({2, 0, 5}), black));
    EXPECT_EQ(renderer_.stats().drawCalls, 1);
}

TEST_F(RendererTest, TheOverlayIsClippedUprightAndSeesTextureUpdates) {
    // Without smoothing the two texels stay apart, so that updating one leaves the other's colour
    // pure.
    const auto atlas = makeTexture(Image{1, 2, toPixel(red)}, {.smooth = false});
    overlay_.pushClip({{0, 0}, {20, 100}});
    overlay_.addRect({{0, 0}, {40, 40}}, {}, atlas);
    overlay_.popClip();
    EXPECT_TRUE(looksLike(atScreen({10, 30}), red));
    EXPECT_TRUE(looksLike(atScreen({30, 30}), black));

    // Row 0 of the texture is its upper one: the point at y 30 turns green and the one at y 10
    // stays red.
    atlas->update(Image{1, 1, toPixel(green)}, 0, 0);
    EXPECT_TRUE(looksLike(atScreen({10, 30}), green));
    EXPECT_TRUE(looksLike(atScreen({10, 10}), red));
}

TEST_F(RendererTest, ATextureWhosePixelsComeLaterIsFinishedOnceWhenFirstDrawn) {
    int finished = 0;
    const auto late = std::make_shared<const Texture>([&] {
        ++finished;
        return Image{1, 1, toPixel(green)};
    });
    overlay_.addRect({{0, 0}, {40, 40}}, {}, late);
    // Putting the texture on the list must not finish it. The two readings below draw two
    // pictures, and the second must use what the first made.
    EXPECT_EQ(finished, 0);
    EXPECT_TRUE(looksLike(atScreen({10, 10}), green));
    EXPECT_TRUE(looksLike(atScreen({30, 30}), green));
    EXPECT_EQ(finished, 1);
}

TEST_F(RendererTest, AnEmbeddedCameraShowsBetweenTheWidgets) {
    // The camera stands 100 metres aside, so the main camera does not see its green card.
    Camera& showcase = scene().create("Showcase", {100, 0, 0}).add<Camera>();
    showcase.embedded = true;
    showcase.clear = Clear::depthOnly;
    card({100, 0, 2}, green);
    const Rect panel{{80, 0}, {160, 80}};
    overlay_.addRect(panel, blue);
    overlay_.addView(showcase, panel);
    // Covers the upper right quarter of the panel, over the camera's view. The overlay's entries
    // are drawn in the order they were added.
    overlay_.addRect({panel.centre(), panel.max}, red);

    EXPECT_TRUE(looksLike(atScreen(panel.centre() - 5.0f), green));
    EXPECT_TRUE(looksLike(atScreen(panel.centre() + 5.0f), red));
    // The embedded camera clears depth alone, so the blue panel still shows around the card.
    EXPECT_TRUE(looksLike(atScreen(panel.min + 5.0f), blue));
    EXPECT_TRUE(looksLike(atScreen({70, 60}), black));
}

TEST_F(RendererTest, ThePictureDoesNotDependOnWhatWasDrawnBefore) {
    makeYard();
    camera_.clear = Clear::sky;
    camera_.object().setLocalPose({{0, 5, -12}, euler(10, 0, 0)});
    MeshRenderer& roof = slab({0, 3, 0}, 2);
    const Image first = picture();

    // Changes the scene, the picture's size and the kind of drawing, then puts the scene and size
    // back. Anything the renderer wrongly kept would show as a differing pixel.
    roof.object().setPosition({40, 2, 1});
    screen() = {90, 200};
    EXPECT_EQ(picture().height(), 200);
    renderer_.drawFloor();

    roof.object().setPosition({0, 3, 0});
    screen() = {160, 120};
    EXPECT_TRUE(picture() == first);
}

}  // namespace

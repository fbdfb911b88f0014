/*
 * Checks where the radar puts its icons, when it fades or hides them, how map and arrow turn, and
 * how the arrows at the screen's edge point to an objective out of view. The setup puts a plain
 * object in the player's place and gives another one a marker. Tests then move the marked object
 * or turn the watcher, let frames pass and read the icon's place and colour.
 */
#include "content/screens/hud/radar.h"
#include "content/screens/hud/edge_pointers.h"
#include "engine/render/camera.h"
#include "engine/ui/widget.h"
#include "game/hud/radar/map_canvas_controller.h"
#include "game/hud/radar/map_marker.h"
#include "support/level_test.h"

using namespace engine;
using namespace game;

namespace {

class RadarTest : public LevelTest {
protected:
    void SetUp() override {
        playLevel();
        radar = MapCanvasController::Instance();
        // The watcher stands at the origin without a turn, so the places used in the tests are
        // also offsets from the player.
        radar->playerTransform = scene().create("Watcher");
        // Icons reach the rim at a distance of 10 and stay there, fading, until they vanish beyond
        // 20.
        radar->radarDistance = 10;
        radar->maxRadarDistance = 20;
        marker = &scene().create("Thing").add<MapMarker>();
        marker->markerSprite = Sprite{};
    }

    /// Where on the screen the icon of something at `place` is, as a share of the way to the rim.
    Vec2 iconFor(Vec3 place) {
        marker->object().setPosition(place);
        runFrames(2);
        const Object& map = radar->object().child("InnerMap");
        // The rim is drawn in by half a marker, so an icon there still lies wholly on the map.
        const float rim = map.require<InnerMap>().getMapRadius() - marker->markerSize / 2;
        // The icon's offset is in world units and the rim in the map's own, so the rim is scaled
        // first. A result of length 1 lies on the rim.
        return Vec2{marker->MarkerImage()->position() - map.position()} /
               (rim * map.worldPose().scale.x);
    }

    MapCanvasController* radar = nullptr;
    MapMarker* marker = nullptr;
};

TEST_F(RadarTest, IconsMoveOutToTheRimAndFadeThere) {
    struct Case {
        Vec3 place;
        Vec2 icon;
        float opacity;
    };
    // Height plays no part: {0, 5, 0} sits in the centre and {0, 9, 10} right on the rim. At 15,
    // half way from 10 to 20, the icon is half opaque. At 19 an even fade would give 0.1, but 0.3
    // is expected.
    for (const Case& expected :
         {Case{{0, 5, 0}, {0, 0}, 1}, Case{{5, 0, 0}, {0.5f, 0}, 1}, Case{{0, 9, 10}, {0, 1}, 1},
          Case{{-15, 0, 0}, {-1, 0}, 0.5f}, Case{{0, 0, -19}, {0, -1}, 0.3f}}) {
        EXPECT_LT(distance(iconFor(expected.place), expected.icon), 1e-3f);
        EXPECT_TRUE(marker->isVisible());
        EXPECT_NEAR(marker->MarkerImage()->color.a, expected.opacity, 1e-4f);
    }
    iconFor({21, 0, 0});
    EXPECT_FALSE(marker->isVisible());

    // With this set, an icon disappears just past 10 instead of waiting at the rim until 20.
    radar->hideOutOfRadius = true;
    iconFor({10.01f, 0, 0});
    EXPECT_FALSE(marker->isVisible());
    // A scale of 2 doubles the reach, so what stood on the rim at 10 is now half way out.
    radar->scale = 2;
    EXPECT_NEAR(iconFor({10, 0, 0}).x, 0.5f, 1e-3f);
    EXPECT_TRUE(marker->isVisible());
}

TEST_F(RadarTest, EitherTheMapOrTheArrowTurnsWithThePlayer) {
    const MapArrow& arrow = *scene().find<MapArrow>();
    // Turned by 90 degrees the watcher faces along x, so something at {5, 0, 0} lies straight
    // ahead. A fixed map shows it to the right and turns the arrow; a turning map shows it at the
    // top and keeps the arrow upright.
    radar->playerTransform->setEulerAngles({0, 90, 0});
    radar->rotateMap = false;
    EXPECT_NEAR(iconFor({5, 0, 0}).x, 0.5f, 1e-3f);
    EXPECT_NEAR(arrow.object().up().x, 1, 1e-3f);

    radar->rotateMap = true;
    EXPECT_NEAR(iconFor({5, 0, 0}).y, 0.5f, 1e-3f);
    EXPECT_NEAR(arrow.object().up().y, 1, 1e-3f);
    // The icon itself must stay upright although the map beneath it turns.
    EXPECT_NEAR(marker->MarkerImage()->object().up().y, 1, 1e-3f);
}

TEST_F(RadarTest, ASoldierShowsUntilHeDies) {
    EnemySoldier& soldier = *livingSoldiers().front();
    // Far enough to take in the soldier wherever the level has put him.
    radar->maxRadarDistance = 400;
    runFrames();
    const MapMarker& blip = *soldier.object().getInChildren<MapMarker>();
    const Ref<Picture> icon = blip.MarkerImage();
    EXPECT_TRUE(blip.isVisible());
    soldier.ApplyDamage(1e6f);
    // The marker goes out with the soldier's death, before his object is destroyed and without a
    // frame in between.
    EXPECT_FALSE(blip.isVisible());
    destroy(soldier.object());
    runFrames(2);
    // The reference turns false when the picture is destroyed, which shows that no icon is left
    // behind on the map.
    EXPECT_FALSE(icon);
}

TEST_F(RadarTest, TheScreensEdgePointsTheWayToWhatIsOutOfView) {
    const Object& view = Camera::main()->object();
    Object& objective = scene().create("Objective");
    content::addBlip(objective, content::Blip::objective);
    const Object& arrow = *scene().find<content::EdgePointers>()->object().children().front();
    // The level's soldiers are all farther off, so the first arrow is the objective's.
    const auto arrowFor = [&](Vec3 offset) {
        // The offset is turned with the camera, so x is to its right and z straight ahead,
        // whichever way it looks.
        objective.setPosition(view.position() + view.rotation() * offset);
        runFrames(2);
        // The middle of the screen stands for no arrow, a value that an arrow at the edge cannot
        // have.
        return arrow.active() ? arrow.require<Widget>().placement().anchorMin : Vec2{0.5f};
    };
    EXPECT_LT(arrowFor({-3, 0, 0}).x, 0.1f);
    EXPECT_GT(arrowFor({3, 0, 1}).x, 0.9f);
    EXPECT_LT(arrowFor({0, 0, -3}).y, 0.2f);
    EXPECT_EQ(arrowFor({0, 0, 3}), Vec2{0.5f});
}

}  // namespace

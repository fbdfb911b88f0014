#include "content/places/place.h"

#include <gmock/gmock.h>

#include "engine/nav/nav_mesh.h"
#include "engine/physics/physics.h"
#include "engine/platform/error.h"
#include "engine/scene/scene.h"
#include "support/engine_test.h"

namespace content {
namespace {

using namespace engine;
using Places = EngineTest;

TEST_F(Places, EachIsBuiltOnTheGroundThatItsTerrainReports) {
    for (const std::string& name : placeNames()) {
        Object& place = buildPlace(name);
        const Terrain& terrain = terrainOf(name);
        Random random;
        int onBareGround = 0;
        for (int i = 0; i < 200; ++i) {
            const Vec3 ground =
                terrain.groundAt(terrain.area().at({random.value(), random.value()}));
            const auto hit = physics().raycast(ground + axis::up * 80.0f, -axis::up);
            ASSERT_TRUE(hit) << name;
            if (hit->object().name != "Terrain") continue;
            EXPECT_NEAR(hit->point.y, ground.y, 0.01f) << name;
            ++onBareGround;
        }
        EXPECT_GT(onBareGround, 80) << name;
        destroyNow(place);
    }
}

TEST_F(Places, TheTownsRoadsAreClearForVehicles) {
    buildPlace("market_town");
    const std::vector<std::pair<Vec2, Vec2>> lanes{
        {{0, -100}, {0, 82}},  {{-90, 4}, {63, 4}},   {{-56, -57}, {56, -57}},
        {{-56, 61}, {56, 61}}, {{63, -50}, {63, 54}}, {{-63, -50}, {-63, 54}}};
    for (const auto& [from, to] : lanes) {
        const Vec3 start{from.x, 0, from.y}, run = Vec3{to.x, 0, to.y} - start;
        const Vec3 across = normalized(cross(axis::up, run));
        for (float side = -2.75f; side < 3; side += 0.25f) {
            for (float height : {0.8f, 3.2f}) {
                const auto hit =
                    physics().raycast(start + across * side + axis::up * height, run, length(run));
                ASSERT_FALSE(hit) << hit->object().path() << " at " << hit->point.x << ", "
                                  << hit->point.z;
            }
        }
    }
}

TEST_F(Places, EveryQuarterAndLookoutOfTheTownCanBeWalkedTo) {
    buildPlace("market_town");
    auto& mesh =
        scene().create("Navigation").add<NavMesh>(Bounds{{-100, -5, -100}, {100, 10, 106}});
    const std::vector<Vec3> goals{
        {0, 0, -90},           {-30, 0, -38},     {-34, 0, -22},  {-16.5f, 0, -36}, {24, 0, -33},
        {42, 0, -22},          {33, 0, 30},       {-38, 0, 35},   {0, 0, 86},       {80, 0, 2},
        {19.5f, 3.1f, -20.5f}, {17, 3.1f, 98.5f}, {-20, 5.5f, 76}};
    for (Vec3 goal : goals) {
        const std::vector<Vec3> route = mesh.findRoute({0, 0, 4}, goal);
        ASSERT_FALSE(route.empty());
        EXPECT_LT(distance(route.back(), goal), 0.8f) << goal.x << ", " << goal.z;
    }
}

TEST_F(Places, ABadEntryIsAnErrorThatNamesItsField) {
    const std::vector<std::pair<std::string, std::string>> cases{
        {R"([{"piece": "castle", "at": [0, 0]}])", "[0].piece"},
        {R"([{"cluster": "picnic", "at": [0, 0]}])", "[0].cluster"},
        {R"([{"piece": "wall", "along": [[1, 1], [1, 1]]}])", "[0].along[1]"},
        {R"([{"piece": "well", "at": [0, 0], "tunr": 4}])", "tunr"}};
    for (const auto& [text, field] : cases) {
        const DataNode entries = DataNode::parse(text, "level.json");
        EXPECT_THAT([&] { addScenery(scene().create("Props"), "test_yard", entries); },
                    testing::ThrowsMessage<Error>(testing::HasSubstr(field)));
    }
}

}  // namespace
}  // namespace content

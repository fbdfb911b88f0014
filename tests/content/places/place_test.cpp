/*
 * Builds the real places and checks what levels need of them: ground where the terrain says it is,
 * lanes free for vehicles, goals that can be reached on foot, and barriers that hold. Rays test
 * the built colliders, while routes come from a NavMesh and are then walked by a real
 * CharacterController. The place has to be built before either is used, and loops destroy it
 * before building the next so that two never overlap. The last tests feed in bad data and expect
 * errors that say where the fault is.
 */
#include "content/places/place.h"

#include <gmock/gmock.h>

#include "content/places/terrain.h"
#include "content/scenes/place_scenes.h"
#include "engine/nav/nav_mesh.h"
#include "engine/physics/character_controller.h"
#include "engine/physics/physics.h"
#include "engine/platform/data_folder.h"
#include "engine/platform/error.h"
#include "engine/platform/files.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_library.h"
#include "game/core/scene_names.h"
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
            // Two random fractions pick a point anywhere in the terrain's area, and groundAt gives
            // it its height.
            const Vec3 ground =
                terrain.groundAt(terrain.area().at({random.value(), random.value()}));
            // The ray starts 80 above the reported ground, so it meets roofs and props before the
            // terrain beneath them.
            const auto hit = physics().raycast(ground + axis::up * 80.0f, -axis::up);
            ASSERT_TRUE(hit) << name;
            // Something stands on this spot, so the hit says nothing about the ground.
            if (hit->object().name != "Terrain") continue;
            EXPECT_NEAR(hit->point.y, ground.y, 0.01f) << name;
            ++onBareGround;
        }
        // Without a minimum, a place where nearly every ray met a prop would pass almost
        // unchecked. More than 80 of the 200 points must have been compared.
        EXPECT_GT(onBareGround, 80) << name;
        destroyNow(place);
    }
}

/// What levels rely on in a place.
struct Promises {
    // The name that buildPlace takes.
    std::string place;
    std::vector<std::pair<Vec3, Vec3>> lanes;  ///< Straights that vehicles drive.
    std::vector<Vec3> goals;                   ///< Points that can be walked to from the middle.
};

// Heights matter here. Lane rays start from the height of the lane's first end, which is why the
// canyon_fort road is split at z 55, where it goes on at height 3. A goal's height counts in the
// distance too, so {-14, 12, 10} is not reached by standing below it. Goals must also lie inside
// the bounds in addNavigation.
const std::vector<Promises> promised{{"market_town",
                                      {{{0, 0, -100}, {0, 0, 82}},
                                       {{-90, 0, 4}, {63, 0, 4}},
                                       {{-56, 0, -57}, {56, 0, -57}},
                                       {{-56, 0, 61}, {56, 0, 61}},
                                       {{63, 0, -50}, {63, 0, 54}},
                                       {{-63, 0, -50}, {-63, 0, 54}}},
                                      {{0, 0, -90},
                                       {-30, 0, -38},
                                       {-34, 0, -22},
                                       {-16.5f, 0, -36},
                                       {24, 0, -33},
                                       {42, 0, -22},
                                       {33, 0, 30},
                                       {-38, 0, 35},
                                       {0, 0, 86},
                                       {80, 0, 2},
                                       {19.5f, 3.1f, -20.5f},
                                       {17, 3.1f, 98.5f},
                                       {-20, 5.5f, 76}}},
                                     {"oil_depot",
                                      {{{0, 0, -104}, {0, 0, 62}},
                                       {{-72, 0, -4}, {72, 0, -4}},
                                       {{-100, 0, 62}, {100, 0, 62}},
                                       {{-65, 0, -63}, {65, 0, -63}},
                                       {{-65, 0, 44}, {65, 0, 44}},
                                       {{72, 0, -56}, {72, 0, 37}},
                                       {{-72, 0, -56}, {-72, 0, 37}}},
                                      {{0, 0, -95},
                                       {-33, 0, -34},
                                       {-35, 0, -45.5f},
                                       {-24, 0, -38.5f},
                                       {-50, 0, -38.5f},
                                       {-20, 0, -24.5f},
                                       {-40, 0, -17.5f},
                                       {34, 0, -30},
                                       {40, 0, 19},
                                       {-22, 0, 100},
                                       {-70, 0, -78},
                                       {-14, 12, 10}}},
                                     {"canyon_fort",
                                      {{{0, 0, -104}, {0, 0, 55}},
                                       {{0, 3, 55}, {0, 3, 92}},
                                       {{-77, 0, -52}, {77, 0, -52}},
                                       {{-77, 0, 22}, {77, 0, 22}},
                                       {{-84, 0, -45}, {-84, 0, 15}},
                                       {{84, 0, -45}, {84, 0, 15}}},
                                      {{0, 0, -95},
                                       {-35, 0, -30},
                                       {46, 0, 2},
                                       {-30, -3.5f, 40},
                                       {0, 3, 90},
                                       {48, 3, 95},
                                       {-48, 3, 95},
                                       {24, 10, -30},
                                       {-20, 8, 76.5f},
                                       {20, 8, 76.5f},
                                       {-31.5f, 8, 86},
                                       {31.5f, 8, 86}}}};

NavMesh& addNavigation() {
    // The bounds enclose all the promised goals, whose heights run from -3.5 to 12. A goal added
    // outside them would need larger bounds. Callers add the mesh after the place, whose ground it
    // is to cover.
    return scene().create("Navigation").add<NavMesh>(Bounds{{-112, -5, -100}, {112, 15, 106}});
}

/// Where a capsule of the player's size ends up when it is steered along `route`.
Vec3 walk(const std::vector<Vec3>& route) {
    constexpr float stride = 0.15f, fall = 0.1f;
    Object& walker = scene().create("Walker", route.front() + axis::up * 0.1f);
    // The capsule is 1.9 tall with its centre 0.95 up, so the walker's position is at its feet and
    // can be compared with points on the ground.
    auto& body = walker.add<CharacterController>(0.4f, 1.9f, Vec3{0, 0.95f, 0});
    body.stepOffset = 0.4f;
    for (Vec3 corner : route) {
        // Height is left out, so a corner counts as reached once the walker is over or under it;
        // the caller's distance check catches a wrong level.
        const auto left = [&] { return flattened(corner - walker.position()); };
        // Allows three times the strides that a straight walk needs, and 20 more. A corner 3 away
        // is 20 strides, so it gets 80 tries. A walker that is stuck runs out of them and ends up
        // short of its goal instead of looping forever.
        for (int tries = 20 + roundToInt(3 * length(left()) / stride);
             tries > 0 && length(left()) > stride; --tries) {
            // The steady pull downwards keeps the capsule on the ground on slopes and stairs going
            // down.
            body.move(normalized(left()) * stride - axis::up * fall);
        }
    }
    const Vec3 end = walker.position();
    destroyNow(walker);
    return end;
}

TEST_F(Places, RoadsAreClearForVehicles) {
    for (const Promises& promises : promised) {
        Object& place = buildPlace(promises.place);
        for (const auto& [from, to] : promises.lanes) {
            // A level vector of length 1 at right angles to the lane, along which the rays are
            // spread.
            const Vec3 run = to - from, across = normalized(cross(axis::up, run));
            // From -2.75 to 2.75 in quarters makes 23 rays side by side, a corridor 5.5 wide.
            for (float side = -2.75f; side < 3; side += 0.25f) {
                // The low ray finds kerbside clutter and the high one finds things that hang over
                // the road.
                for (float height : {0.8f, 3.2f}) {
                    const auto hit = physics().raycast(from + across * side + axis::up * height,
                                                       run, length(run));
                    ASSERT_FALSE(hit)
                        << hit->object().path() << " at " << hit->point.x << ", " << hit->point.z;
                }
            }
        }
        destroyNow(place);
    }
}

TEST_F(Places, EveryQuarterAndLookoutCanBeWalkedTo) {
    for (const Promises& promises : promised) {
        Object& place = buildPlace(promises.place);
        NavMesh& mesh = addNavigation();
        for (Vec3 goal : promises.goals) {
            // Routes start close to the middle of the place, which therefore has to be walkable
            // too.
            const std::vector<Vec3> route = mesh.findRoute({0, 0, 4}, goal);
            ASSERT_FALSE(route.empty());
            // The mesh only claims that a way exists; walking it shows that the capsule really
            // fits through and can climb it.
            EXPECT_LT(distance(walk(route), goal), 0.8f)
                << promises.place << ' ' << goal.x << ", " << goal.z;
        }
        destroyNow(mesh.object());
        destroyNow(place);
    }
}

TEST_F(Places, TheBridgeIsTheOnlyWayOverTheGorge) {
    buildPlace("canyon_fort");
    NavMesh& mesh = addNavigation();
    for (float x : {-90.0f, -45.0f, 45.0f, 90.0f}) {
        const std::vector<Vec3> route = mesh.findRoute({x, 0, 22}, {x, 0, 49});
        // Start and goal face each other across the gorge at the same x, so a corner within 5 of
        // the centre line means a detour over the bridge. An empty route fails as well, since it
        // has no such corner.
        EXPECT_TRUE(std::ranges::any_of(route, [](Vec3 at) { return std::abs(at.x) < 5; })) << x;
    }
}

TEST_F(Places, TheDepotsFenceStopsWalkersButNotShots) {
    buildPlace("oil_depot");
    // Steered from z -58 to -53, the walker must be held before -55.
    EXPECT_LT(walk({{-20, 0, -58}, {-20, 0, -53}}).z, -55);
    // The ray covers the same stretch, from -58 to -53, at a height of 1.25.
    EXPECT_FALSE(physics().raycast({-20, 1.25f, -58}, axis::forward, 5));
}

TEST_F(Places, ABadEntryIsAnErrorThatNamesItsField) {
    // In turn: an unknown piece, an unknown cluster, a wall whose second point repeats the first
    // and so has no length, and a misspelt key, which must be reported and not passed over.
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

TEST_F(Places, AnAbsurdLieOfTheLandIsAnErrorThatNamesItsField) {
    // Both heights are well-formed numbers, so parsing succeeds and it is the Terrain constructor
    // that must refuse them.
    const std::pair<const char*, const char*> cases[] = {
        {R"("mounds": [{"at": [0, 0], "radius": 10, "height": 1e30}])", "mounds[0].height"},
        {R"("flats": [{"area": [[0, 0], [9, 9]], "height": -999, "blend": 5}])",
         "flats[0].height"}};
    for (const auto& [lie, field] : cases) {
        // In a format string doubled braces stand for single ones; the lone pair receives the
        // case's text.
        const DataNode land =
            DataNode::parse(fmt::format(R"({{"reach": 60, "roll": 2, {}}})", lie), "place.json");
        EXPECT_THAT([&] { Terrain{land}; },
                    testing::ThrowsMessage<Error>(testing::HasSubstr(field)));
    }
}

TEST_F(Places, AFightInAPlaceThatCannotBeBuiltLeadsBackToTheMenu) {
    const TemporaryFolder data;
    createFolder(data.path() + "/places");
    // This is not valid JSON, so the place fails when its scene is loaded.
    writeFile(data.path() + "/places/broken.json", "{,");
    provide<DataFolder>(data.path());
    definePlaceScenes();
    // An empty menu is enough, as only the name of the active scene is checked.
    scenes().define(game::sceneName::mainMenuNew, [](Scene&) {});
    choosePlace("broken");
    scenes().load(game::sceneName::desertEnv);
    runFrames(2);
    // One matcher in the list means that exactly one error may have been reported.
    EXPECT_THAT(takeErrors(), testing::ElementsAre(testing::StartsWith("places/broken.json: ")));
    EXPECT_EQ(scenes().activeName(), game::sceneName::mainMenuNew);
}

}  // namespace
}  // namespace content

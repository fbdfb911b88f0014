/*
 * Gives `buildLevel` levels written as text, and checks the file and field named in the error or,
 * for a good level, the points and stops that result. The helpers nest, so that a case states only
 * what matters to it: `wave` puts a spawn into a group of soldiers, `with` completes a location,
 * and `faultOf` wraps the locations and builds them.
 */
#include "content/levels/level_file.h"

#include <gmock/gmock.h>

#include "content/catalogue.h"
#include "engine/platform/error.h"
#include "game/level/level_organiser.h"
#include "support/game_test.h"

namespace content {
namespace {

using namespace engine;

class LevelFiles : public GameTest {
protected:
    LevelFiles() { defineResources(); }

    /// The error that a level with these locations gives, or nothing.
    static std::string faultOf(std::string_view locations, int rig = 0) {
        try {
            const std::string text =
                fmt::format(R"({{"rig": {}, "locations": [{}]}})", rig, locations);
            // The text is parsed from memory; "bad.json" is just the name that errors must begin
            // with.
            buildLevel(scene().create("Mission"), DataNode::parse(text, "bad.json"));
            return {};
        } catch (const Error& error) {
            return error.what();
        }
    }
};

TEST_F(LevelFiles, ALevelThatCouldNotBeWonIsRefusedByFileAndField) {
    const auto with = [](std::string_view rest) {
        // Braces are doubled where `fmt` must print them and not read them as a place for an
        // argument.
        return fmt::format(R"({{"name": "A", "start": {{"at": [0, 0]}}, {}}})", rest);
    };
    const auto wave = [&](std::string_view head, std::string_view spawn) {
        // `head` stands before another field, so it must be empty or bring its own comma.
        return with(
            fmt::format(R"("soldiers": [{{{} "spawns": [{{"at": [1, 1], {}}}]}}])", head, spawn));
    };
    constexpr char sentry[] = R"("unit": "rifleman", "does": "idle")";
    // The plain sentry has to be accepted, or the cases built from it could fail for a reason of
    // their own.
    ASSERT_EQ(faultOf(wave("", sentry)), "");

    // Each case is wrong in one way. For example, a path of one point has stops 0 and 1, the spawn
    // being point 0, so a stop at 2 is refused.
    const std::pair<std::string, const char*> cases[] = {
        {"", "locations:"},
        {R"({"name": "A"})", "locations[0].start:"},
        {wave(R"("afterKills": 1,)", sentry), "soldiers[0].afterKills:"},
        {wave(R"("count": 2,)", sentry), "soldiers[0].count:"},
        {wave("", R"("unit": "dragon", "does": "idle")"), "spawns[0].unit:"},
        {wave("", R"("unit": "rifleman", "does": "moveAndHide")"), "spawns[0].path:"},
        {wave("", R"("unit": "rifleman", "does": "moving", "path": [[2, 2]], "stops": [2])"),
         "stops[0]:"},
        {wave("", R"("unit": "rifleman", "does": "moving", "path": [[2, 2]],
                     "round": {"from": 1, "laps": 0})"),
         "round.laps:"},
        {wave("", sentry) + R"(, {"name": "B"})", "locations[1]:"},
        {with(R"("path": [[2, 2]])"), "locations[0].path:"},
        {with(R"("tanks": [])"), "locations[0].tanks:"},
        {with(R"("objectives": 1, "objects": [{"template": "Props/Drum", "at": [0, 9]}])"),
         "locations[0].objectives:"},
        {with(R"("objects": [{"template": "Nothing", "at": [0, 0]}])"), "objects[0].template:"}};
    for (const auto& [locations, field] : cases) {
        EXPECT_THAT(faultOf(locations),
                    testing::AllOf(testing::StartsWith("bad.json"), testing::HasSubstr(field)));
    }

    // A truck's ride and a cut scene would both be the location's path.
    constexpr int truck = 3;
    constexpr char ride[] = R"("path": [[0, 0], [0, 9]])";
    // The ride alone is accepted with this rig, so the fault below is due to the cut scene. With
    // rig 0, a path is refused in the cases above.
    ASSERT_EQ(faultOf(with(ride), truck), "");
    EXPECT_THAT(faultOf(with(fmt::format(R"({}, "cutScene": [[0, 0], [9, 0]])", ride)), truck),
                testing::AllOf(testing::StartsWith("bad.json"),
                               testing::HasSubstr("locations[0].cutScene:")));
}

TEST_F(LevelFiles, ARoundRepeatsItsPointsAndStopsForEachLap) {
    const auto text = R"({"rig": 0, "locations": [{"name": "A", "start": {"at": [0, 0]},
        "soldiers": [{"spawns": [{"at": [0, 9], "unit": "colonel", "does": "moveFireMove",
            "path": [[1, 9], [2, 9], [3, 9]], "stops": [1, 3],
            "round": {"from": 2, "laps": 3}}]}]}]})";
    const game::LevelOrganiser& level =
        buildLevel(scene().create("Mission"), DataNode::parse(text, "round.json"));
    const game::EnemyMeta& varga = level.locationWavesMeta.locationsMeta.front()
                                       .soldierEnemiesMeta.perWaveMeta.front()
                                       .wavesMeta.front();

    std::vector<float> xs;
    for (const Vec3& point : varga.path->waypoints) xs.push_back(point.x);
    // The spawn is point 0, and points 1 to 3 follow. The round starts at point 2, so its three
    // laps give 2, 3 three times in all.
    EXPECT_THAT(xs, testing::ElementsAre(0, 1, 2, 3, 2, 3, 2, 3));
    // Stop 1 lies before the round and occurs once. Stop 3 lies in it and returns with each lap,
    // two points further on: 3, 5, 7.
    EXPECT_THAT(varga.stopPoint, testing::ElementsAre(1, 3, 5, 7));
}

}  // namespace
}  // namespace content

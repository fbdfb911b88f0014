/*
 * Reads one small JSON text through DataNode and checks both the values and the wording of the
 * errors. Nodes are reached by key or index from the parsed root, and carry the path that an error
 * message then names. A fallback stands in for an absent value, but not for one of the wrong type.
 */
#include "engine/platform/data_node.h"

#include <gmock/gmock.h>

#include "support/errors.h"

namespace engine {
namespace {

DataNode level() {
    return DataNode::parse(R"({
        // The first level.
        "waves": [{"speed": 2.5, "side": "left"}, {"speed": "fast", "count": 5000000000}],
        "start": [1, 2, 3], "haze": "#ff8000"})",
                           "level.json");
}

TEST(DataNodeTest, ReadsValuesAndFallsBackOnlyForAbsentOnes) {
    // The parsed root is a temporary that ends with this line, so the node must keep alive what it
    // reads from.
    const DataNode wave = level()["waves"].items().front();
    EXPECT_EQ(wave["speed"].numberOr(1), 2.5f);
    // "boss" is absent too: looking inside a missing node gives another missing node, and the
    // fallback applies at the end.
    EXPECT_EQ(wave["boss"]["health"].integerOr(9), 9);
    EXPECT_EQ(wave["side"].choice<int>({{"right", 1}, {"left", -1}}), -1);
    EXPECT_EQ(level()["start"].vec3(), Vec3(1, 2, 3));
    EXPECT_EQ(level()["haze"].color(), rgb(0xff8000));
    // Fields keep the order of the text; sorted by name, "haze" would come first.
    EXPECT_EQ(level().fields().back().first, "haze");
}

TEST(DataNodeTest, ErrorsNameTheFileAndTheField) {
    const DataNode waves = level()["waves"];
    // Indexing past the two waves is no error until a value is read, whereas asking an array for a
    // named field fails at once. The count of 5000000000 is whole but exceeds a 32-bit integer.
    const std::pair<std::function<void()>, std::string> cases[] = {
        {[&] { waves[1]["speed"].numberOr(1); }, "waves[1].speed: expected a number"},
        {[&] { waves[2]["speed"].number(); }, "waves[2].speed: is missing"},
        {[&] { waves[0]["speed"].integer(); }, "waves[0].speed: expected a whole number"},
        {[&] { waves[0]["speed"].numberIn(0, 1); }, "waves[0].speed: 2.5 is not from 0 to 1"},
        {[&] { waves[1]["count"].integer(); }, "waves[1].count: 5000000000 is not from"},
        {[&] { waves[0].allowOnly({"speed"}); }, "waves[0].side: unknown field"},
        {[&] {
             waves[0]["side"].choice<int>({{"up", 1}});
         },
         "waves[0].side: \"left\" is not"},
        {[&] { waves["speed"]; }, "waves: expected an object"},
        {[&] { waves.vec3(); }, "waves: expected [x, y, z]"},
        {[&] { DataNode::parse("{\n,}", "level.json"); }, "parse error at line 2"},
    };
    for (const auto& [read, expected] : cases) {
        EXPECT_THAT(errorOf(read), testing::StartsWith("level.json: " + expected));
    }
}

}  // namespace
}  // namespace engine

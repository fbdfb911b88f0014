/*
 * Feeds small wheels to readWheel and looks at the error text, which must start with the file's
 * name and point to the faulty field or sum.
 */
#include "content/rewards/reward_tables.h"

#include <gmock/gmock.h>

#include "engine/platform/error.h"

namespace content {
namespace {

using namespace engine;

/// The error that a wheel of these segments gives, or nothing.
std::string faultOfWheel(std::string_view segments) {
    try {
        readWheel(DataNode::parse(fmt::format("[{}]", segments), "wheel.json"));
        // An accepted wheel gives an empty string, so success can be compared like any message.
        return {};
    } catch (const Error& error) {
        return error.what();
    }
}

TEST(RewardTables, AWheelThatCouldNotTurnIsRefusedByFileAndField) {
    ASSERT_EQ(
        faultOfWheel(R"({"prize": "cash300", "chance": 60}, {"prize": "shield", "chance": 40})"),
        "");
    // Chances must add up to 100: 60 and 40 pass above, while 60 and 41 are refused as 101
    // percent.
    const std::pair<const char*, const char*> cases[] = {
        {"", "has no segments"},
        {R"({"prize": "gold", "chance": 10})", "[0].prize"},
        {R"({"prize": "shield", "chance": 101})", "[0].chance"},
        {R"({"prize": "cash300", "chance": 60}, {"prize": "shield", "chance": 41})",
         "101 percent"}};
    for (const auto& [segments, field] : cases) {
        EXPECT_THAT(faultOfWheel(segments),
                    testing::AllOf(testing::StartsWith("wheel.json"), testing::HasSubstr(field)))
            << segments;
    }
}

}  // namespace
}  // namespace content

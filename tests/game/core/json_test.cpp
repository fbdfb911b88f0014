/*
 * Pins down the JSON decoder and encoder and the VxMap built on them, mostly through tables of
 * texts and expected results. Encoding a decoded text again shows in one string both what was read
 * and how it is written.
 */
#include <gtest/gtest.h>

#include <limits>

#include "engine/platform/error.h"
#include "game/core/json/json_serializer.h"
#include "game/core/json/vx_map.h"

using namespace game;
using Utils::JsonSerializer;

namespace {

// value() throws if nothing could be encoded, so such a case fails instead of passing for an empty
// text.
std::string reencoded(std::string_view text) {
    return JsonSerializer::Encode(JsonSerializer::Decode(text)).value();
}

VxMap mapOf(std::string_view text) {
    return VxMap(JsonSerializer::Decode(text));
}

TEST(Json, IsLenientAboutCommasEscapesAndWhatFollows) {
    const std::pair<const char*, const char*> cases[] = {
        {R"({"a":1,,"b":2,})", R"({"a":1, "b":2})"},
        {R"({"a":1 "b":2} xyz)", R"({"a":1, "b":2})"},
        {R"({"a":1,"a":2})", R"({"a":2})"},
        {R"({1a":true})", R"({"a":true})"},
        {"[,\t1\r\n[] truefalse null]", "[1, [], true, false, null]"},
        {R"("\u0041\q\/\n\"")", R"("A/\n\"")"},
        {R"("\ud83d\uDE00 \ud83d é")", R"("\ud83d\ude00 \ufffd \u00e9")"},
    };
    for (const auto& [text, expected] : cases) EXPECT_EQ(reencoded(text), expected) << text;
    // Compared without encoding, which would write escapes again and hide whether the pair became
    // one character.
    EXPECT_EQ(JsonSerializer::Decode(R"("\ud83d\ude00")"), JsonValue("😀"));
}

TEST(Json, AFaultAnywhereGivesNothing) {
    // Some faults come late, as in [1}, because the part already read must not be returned either.
    for (const char* text :
         {"", "  ", "{", R"({"a":})", R"(["a")", R"({"a" 1})", R"({a":1})", R"(["\u12"])",
          R"(["\u12g4"])", R"(["\)", "[1-2]", "[1e99]", "[:]", "[tru]", "[1}"}) {
        // Starts as true to show that Decode itself clears it.
        bool success = true;
        EXPECT_TRUE(JsonSerializer::Decode(text, success).isNothing()) << text;
        EXPECT_FALSE(success) << text;
    }
}

TEST(Json, NumbersPassThroughAFloatAndAreWholeWithoutAPoint) {
    // -19e-1 is -1.9, cut to -1. 16777217 is 2^24 + 1, which a float rounds to 16777216, and 3e10
    // is held at the largest int. 1.0e-60 has a point, stays a float and underflows to 0.
    const std::pair<const char*, JsonValue> cases[] = {
        {"7", 7},   {"7.0", 7.0f},          {"1e3", 1000},     {"-19e-1", -1},
        {"007", 7}, {"16777217", 16777216}, {"1.0e-60", 0.0f}, {"3e10", 2147483647},
    };
    for (const auto& [text, expected] : cases) {
        EXPECT_EQ(JsonSerializer::Decode(text), expected) << text;
    }
}

TEST(Json, NestingIsLimited) {
    const auto nested = [](int depth) { return std::string(depth, '[') + std::string(depth, ']'); };
    // 256 levels are the most that is accepted. A million would exhaust the stack of a parser that
    // recursed without a limit.
    EXPECT_FALSE(JsonSerializer::Decode(nested(256)).isNothing());
    EXPECT_TRUE(JsonSerializer::Decode(nested(257)).isNothing());
    EXPECT_TRUE(JsonSerializer::Decode(nested(1'000'000)).isNothing());
}

struct Squad {
    std::string name;
    std::vector<int> ranks;
    // Absent from the text decoded below, so this default has to survive.
    float pace = 2.5f;

    static constexpr std::tuple jsonFields{JsonField{"name", &Squad::name},
                                           JsonField{"ranks", &Squad::ranks},
                                           JsonField{"pace", &Squad::pace}};
};

TEST(Json, FillsAndWritesRecords) {
    Squad squad;
    JsonSerializer::Decode(squad, R"({"name":"Red","ranks":[1,2],"other":0})");
    EXPECT_EQ(JsonSerializer::Encode(squad), R"({"name":"Red", "pace":2.5, "ranks":[1, 2]})");

    // JSON has no infinity, so the whole record yields no text.
    squad.pace = std::numeric_limits<float>::infinity();
    EXPECT_EQ(JsonSerializer::Encode(squad), std::nullopt);
    // 86,400,500 ms is one day and half a second after the epoch.
    EXPECT_EQ(JsonSerializer::Encode(JsonTime(std::chrono::milliseconds(86'400'500))),
              "1970-01-02T00:00:00.500000+00:00");
}

TEST(VxMap, ListsAreOfMapsOrOfPlainValuesAndNeverEmpty) {
    const VxMap map =
        mapOf(R"({"plain":["x",1,{"k":true}],"maps":[{"k":1},2],"none":[],"n":null})");
    // The stray 2 among the maps prints as "", the empty list is dropped altogether, and null
    // prints as "".
    EXPECT_EQ(map.ToString(), R"({"maps":[{"k":1},""],"n":"","plain":["x","1",{"k":"True"}]})");
    EXPECT_TRUE(map.GetList<VxMap>("maps"));
    EXPECT_FALSE(map.GetList<VxMap>("plain"));
}

TEST(VxMap, GettersConvertOrFallBack) {
    const VxMap map =
        mapOf(R"({"odd":7.5,"even":6.5,"whole":7,"text":" 12","yes":"yes","word":"abc",
                                "huge":3.0e10,"null":null,"empty":""})");
    // Halves go to the even neighbour: 7.5 to 8, 6.5 to 6. 3.0e10 does not fit an int and gives
    // the fallback.
    const std::pair<const char*, int> wholes[] = {{"odd", 8},   {"even", 6},  {"text", 12},
                                                  {"word", -1}, {"huge", -1}, {"null", -1}};
    for (const auto& [key, expected] : wholes) EXPECT_EQ(map.GetIntValueForKey(key, -1), expected);
    // Floats of this size are 2048 apart, so 3.0e10 comes out 1024 higher.
    EXPECT_EQ(map.GetLongValueForKey("huge", 0), 30'000'001'024);
    EXPECT_EQ(map.GetDoubleValueForKey("whole", 0), 7);
    EXPECT_TRUE(map.GetBoolValueForKey("yes", false));
    EXPECT_EQ(map.GetStringValueForKey("empty", "default"), "default");
    // A whole 7 is refused as a float although the double getter takes it, and a word throws here
    // where the int getter falls back.
    EXPECT_THROW(map.GetFloatValueForKey("whole", 0), engine::Error);
    EXPECT_THROW(map.GetDoubleValueForKey("word", 0), engine::Error);
}

}  // namespace

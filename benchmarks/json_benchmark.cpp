/*
 * Times the game's JSON reader against nlohmann-json, and against itself for growth with the
 * length of the text. All four timed functions come from reading, given a number of texts, the
 * copies in each and a reader. The text is built before the timed loop begins.
 */
#include <nlohmann/json.hpp>

#include "comparison.h"
#include "engine/platform/data_folder.h"
#include "game/core/json/json_serializer.h"

namespace {

/// An array of that many copies of the shipped missions file.
std::string missionsTimes(int copies) {
    const std::string file = engine::DataFolder().read("MissionsMeta/Missions.json");
    std::string text = "[" + file;
    for (int i = 1; i < copies; ++i) text += "," + file;
    return text + "]";
}

/// Times reading `texts` texts of `copies` files each, and keeping all that was read.
template <class Read>
Comparison::Timed reading(int texts, int copies, Read read) {
    // Captures by value, since the function is stored in a Comparison and runs long after reading
    // has returned.
    return [=](benchmark::State& state) {
        const std::string text = missionsTimes(copies);
        for ([[maybe_unused]] auto _ : state) {
            std::vector<decltype(read(text))> values;
            values.reserve(texts);
            for (int i = 0; i < texts; ++i) values.push_back(read(text));
            benchmark::DoNotOptimize(values.data());
        }
    };
}

game::JsonValue ours(const std::string& text) {
    return game::Utils::JsonSerializer::Decode(text);
}

nlohmann::json library(const std::string& text) {
    return nlohmann::json::parse(text);
}

const bool againstLibrary = compare({.subject = "JSON reader, the missions file",
                                     .timeSubject = reading(1, 1, ours),
                                     .baseline = "nlohmann-json",
                                     .timeBaseline = reading(1, 1, library),
                                     .limit = 2});

// Both sides read 256 files' worth, so a reader of linear cost scores about 1, while one whose
// time grows with the square of the length would score about 256.
const bool linear = compare({.subject = "JSON reader, one text of 256 files",
                             .timeSubject = reading(1, 256, ours),
                             .baseline = "256 texts of one file",
                             .timeBaseline = reading(256, 1, ours),
                             .limit = 1.5});

}  // namespace

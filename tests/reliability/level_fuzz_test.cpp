#include <gmock/gmock.h>

#include <regex>

#include "content/catalogue.h"
#include "content/levels/level_file.h"
#include "drive/driver.h"
#include "engine/scene/scene.h"
#include "reliability/short_campaign.h"
#include "support/errors.h"
#include "support/game_test.h"
#include "support/mutation.h"
#include "support/scripts.h"
#include "support/soak.h"

namespace {

using namespace engine;
using testing::AnyOf;
using testing::HasSubstr;

/// Still well formed, but with a number that no designer would write.
std::string withOddNumber(std::string text, Random& random) {
    static const std::vector<std::string> numbers{"0",   "-1",  "1",    "0.0001", "99",   "-400",
                                                  "1e5", "1e9", "3e38", "-3e38",  "1e300"};
    // By field first, or nearly every edit would fall on a coordinate.
    std::map<std::string, std::vector<std::pair<std::size_t, std::size_t>>> spansByField;
    static const std::regex token(R"re("(\w+)":|"[^"]*"|//.*|(-?[\d.]+))re");
    std::string field;
    for (std::sregex_iterator each(text.begin(), text.end(), token), end; each != end; ++each) {
        if ((*each)[1].matched) field = each->str(1);
        if ((*each)[2].matched) spansByField[field].emplace_back(each->position(), each->length());
    }
    const int chosen = random.range(0, static_cast<int>(spansByField.size()));
    const auto [start, length] = random.pick(std::next(spansByField.begin(), chosen)->second);
    return text.replace(start, length, random.pick(numbers));
}

/// Plays the start of a level file, and gives the error that it stopped with.
/// The text is on the disk meanwhile, so an input that crashes the game is left behind.
std::string playBriefly(const ShortCampaign& data, const std::string& text) {
    data.setFirstLevel(text);
    drive::Driver driver({.session = {.data = data.folder()}});
    return errorOf([&] { runScript(driver, "set tutorialCompleted int 1\nlevel 1 1\nfight 20"); });
}

const auto isPlayedOrRefusedByName = AnyOf("no error", HasSubstr("levels/1-1.json: "));

std::string anyLevel(Random& random) {
    const DataFolder data;
    const std::vector<std::string> names = data.list("levels", ".json");
    return data.read(fmt::format("levels/{}.json", random.pick(names)));
}

using LevelReader = GameTest;

TEST_F(LevelReader, RefusesADamagedFileByName) {
    content::defineResources();
    Random random(seedOfTrials());
    for (int run = trials(300, 6000); run > 0; --run) {
        const std::string text = mutatedJson(anyLevel(random), random);
        Object& mission = scene().create("Mission");
        const auto read = [&] {
            content::buildLevel(mission, DataNode::parse(text, "levels/1-1.json"));
        };
        ASSERT_THAT(errorOf(read), isPlayedOrRefusedByName) << text;
        destroy(mission);
        runFrames();
    }
}

/// The parameter is the seed; DUSTLINE_SEED=N moves the three on to the N-th three.
using OddLevels = testing::TestWithParam<int>;

TEST_P(OddLevels, AreRefusedByNameOrPlayed) {
    const ShortCampaign data;
    Random random(GetParam() + 3 * (seedOfTrials() - 1));
    int played = 0;
    const int runs = trials(2, 100);
    for (int run = 0; run < runs; ++run) {
        const std::string text = withOddNumber(anyLevel(random), random);
        const std::string outcome = playBriefly(data, text);
        EXPECT_THAT(outcome, isPlayedOrRefusedByName) << text;
        played += outcome == "no error";
    }
    fmt::print("{} files, of which {} were played\n", runs, played);
}

INSTANTIATE_TEST_SUITE_P(, OddLevels, testing::Range(1, 4));

TEST(KeptLevels, EachThatOnceBrokeTheGameIsRefusedByNameOrPlayed) {
    const ShortCampaign data;
    for (const auto& file : std::filesystem::directory_iterator(KEPT_INPUTS)) {
        EXPECT_THAT(playBriefly(data, readFile(file.path())), isPlayedOrRefusedByName) << file;
    }
}

}  // namespace

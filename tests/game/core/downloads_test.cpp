/*
 * Runs the splash and the updater screens against a loopback server and checks which missions,
 * files and preferences are left afterwards. A test takes an address from the server, hands it to
 * a component and pumps frames until an outcome shows; only then does it compare the stored state.
 * Answers that fail, break off or make no sense must leave the local data as it was. The second
 * fixture builds on the first and adds versioned XML files and a whole updater screen.
 */
#include <chrono>
#include <filesystem>
#include <thread>

#include "engine/platform/profile_folder.h"
#include "engine/scene/scene_library.h"
#include "engine/ui/control.h"
#include "engine/ui/label.h"
#include "engine/ui/picture.h"
#include "game/core/missions/mission_reader.h"
#include "game/core/scene_names.h"
#include "game/core/startup/file_downloader.h"
#include "game/core/startup/splash_loading_manager.h"
#include "game/core/startup/start_up.h"
#include "support/errors.h"
#include "support/game_test.h"
#include "support/loopback_server.h"
#include "support/mutation.h"
#include "support/soak.h"

using namespace engine;
using namespace game;

namespace {

class Downloads : public EngineTest {
protected:
    Downloads() {
        // The splash ends in mainMenu and a finished update in mainMenuNew, so these names must be
        // defined before a test loads them. Empty builders keep the loads free of side effects.
        scenes().define(sceneName::splash, [](Scene&) {});
        scenes().define(sceneName::mainMenuNew, [](Scene&) {});
        scenes().define(sceneName::mainMenu, [](Scene&) {});
    }

    /// The server answers in the machine's time, so frames alone would outrun it.
    bool runUntil(const std::function<bool()>& reached) {
        // The limit turns a condition that never comes true into a failed expectation after 20
        // seconds or more, instead of a hang.
        for (int frame = 0; frame < 20'000 && !reached(); ++frame) {
            runFrames();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        // Asked once more so that a condition met by the very last frame still counts. The
        // predicate may thus run again after it was true and must have no side effects.
        return reached();
    }

    // Doubled braces are how fmt writes literal ones. Version 99 gives {"Version": 99, "Mission1":
    // {"Stages": [{}]}}, one mission with one empty stage.
    static std::string missionsOfVersion(int version) {
        return fmt::format(R"({{"Version": {}, "Mission1": {{"Stages": [{{}}]}}}})", version);
    }

    /// Gives the number of missions that the splash has read: 3 of ours, or 1 of the server's.
    std::size_t splashFrom(const std::string& address, bool localOnly = false) {
        auto& splash = scene().create("Splash").add<SplashLoadingManager>();
        splash.checkFromLocalRepo = localOnly;
        splash.IsFileExists(address, "json");
        EXPECT_TRUE(runUntil([] { return scenes().activeName() == sceneName::mainMenu; }));
        const std::size_t count = MissionReader::Instance().missionsList.size();
        // A count of 1 means that the server's text was taken, so its version 99 must be stored as
        // well. With any other count the preference must still read 0.
        EXPECT_EQ(preferences().getFloat("MissionVersion"), count == 1 ? 99 : 0);
        return count;
    }

    // GoogleTest makes a fresh fixture for each test, so paths such as /m can be used again
    // without clashing.
    LoopbackServer server;
};

TEST_F(Downloads, TheSplashTakesNewerMissions) {
    EXPECT_EQ(splashFrom(server.serve("/m", missionsOfVersion(99))), 1u);
}

// An equal version is not a newer one. Ours is 1, as the second check confirms.
TEST_F(Downloads, TheSplashKeepsOursAgainstTheSameVersion) {
    EXPECT_EQ(splashFrom(server.serve("/m", missionsOfVersion(1))), 3u);
    EXPECT_EQ(MissionReader::Instance().allMissions.GetIntValueForKey("Version", 0), 1);
}

// The served text would win in the first test; here the flag alone has to keep it out.
TEST_F(Downloads, TheSplashKeepsOursWhenToldTo) {
    EXPECT_EQ(splashFrom(server.serve("/m", missionsOfVersion(99)), true), 3u);
}

// The body is a valid newer file, so the refusal has to come from the status.
TEST_F(Downloads, TheSplashKeepsOursOnAnErrorStatus) {
    EXPECT_EQ(splashFrom(server.serve("/m", missionsOfVersion(99), 404)), 3u);
}

// With the newline added, losing just the final byte would still leave complete JSON of version
// 99, so the parser could not be relied on to notice the cut.
TEST_F(Downloads, TheSplashKeepsOursWhenTheTextIsCutShort) {
    EXPECT_EQ(splashFrom(server.serveCutShort("/m", missionsOfVersion(99) + "\n")), 3u);
}

// A plausible version stands before the fault, and it must not count once the rest fails to parse.
TEST_F(Downloads, TheSplashKeepsOursAgainstGarbage) {
    EXPECT_EQ(splashFrom(server.serve("/m", "{\"Version\": 99, \xff<html>")), 3u);
}

TEST_F(Downloads, AFileDownloaderIsDoneOnlyWithAText) {
    auto& found = scene().create("Found").add<FileDownloader>();
    auto& missing = scene().create("Missing").add<FileDownloader>();
    const auto& unset = scene().create("Unset").add<FileDownloader>();
    found.URL = server.serve("/text", "hello");
    missing.URL = server.address("/missing");
    // The && puts off the look at missing.myWWW until the other download is done. The pointer is
    // empty while there is no request, as the unset downloader shows.
    ASSERT_TRUE(runUntil([&] { return found.dwnlded && missing.myWWW->done(); }));
    // Further frames let the component react to the failed request, so that a flag still false is
    // not just a matter of timing.
    runFrames(2);
    EXPECT_EQ(found.Info, "hello");
    EXPECT_FALSE(missing.dwnlded);
    EXPECT_FALSE(unset.myWWW);
}

class Updater : public Downloads {
protected:
    // The version is passed as text so that a test can also write forms such as " 2" or "3.5".
    static std::string xmlOfVersion(std::string_view version) {
        return fmt::format("<file><version>{}</version><data/></file>\n", version);
    }

    // An installed file leaves two traces, the XML and the number under name_version, and both are
    // set to 2 here.
    static void install(const std::string& name) {
        profileFolder().write(name + ".xml", xmlOfVersion("2"));
        preferences().setInt(name + "_version", 2);
    }

    /// Opens the screen, and runs until the list is done or has failed.
    StartUp& update(std::vector<std::string> files, std::vector<std::string> addresses) {
        // The lists run in parallel: the first address serves the first file, and so on.
        Object& screen = build("Updater", [&](Object& root) {
            auto& updater = root.add<StartUp>();
            updater.files = files;
            updater.url = addresses;
            updater.progress = root.add<Label>();
            updater.bar = root.add<Picture>();
            updater.ActionButton = root.addChild("Action").add<Button>();
            updater.ActionButton->object().add<Label>();
        });
        auto& updater = screen.require<StartUp>();
        // Success shows in the action and other endings only in the progress line. Without the
        // checks on the line, a failed update would run until the frame limit.
        EXPECT_TRUE(runUntil([&] {
            const std::string line = updater.progress->text();
            return passed(updater) || line.ends_with("connection!") || line.ends_with("saved.");
        }));
        return updater;
    }

    static bool passed(const StartUp& updater) { return updater.action == StartUp::Action::next; }
};

TEST_F(Updater, InstallsANewerFileAndLeavesOneThatIsCurrent) {
    install("Newer");
    install("Same");
    // The blank in " 2" must not make the version look newer. The installed text has no blank, so
    // reading it back shows whether the file was replaced.
    StartUp& updater = update({"Newer", "Same"}, {server.serve("/newer", xmlOfVersion("3")),
                                                  server.serve("/same", xmlOfVersion(" 2"))});
    EXPECT_EQ(profileFolder().read("Newer.xml"), xmlOfVersion("3"));
    EXPECT_EQ(preferences().getInt("Newer_version"), 3);
    EXPECT_EQ(profileFolder().read("Same.xml"), xmlOfVersion("2"));
    EXPECT_EQ(updater.progress->text(), "2/2 Downloaded 100%");
    EXPECT_EQ(updater.bar->fill, 1);

    updater.BtnAction();
    runFrames();
    EXPECT_EQ(scenes().activeName(), sceneName::mainMenuNew);
}

TEST_F(Updater, AFailureChangesNothingAndCanBeTriedAgain) {
    install("File");
    // Each address fails in its own way: status, length, grammar, a version that is not whole, no
    // version, and a scheme that is not HTTP. The last one names the installed file itself, which
    // would pass as current if it were read.
    const std::string addresses[] = {server.serve("/status", xmlOfVersion("3"), 404),
                                     server.serveCutShort("/short", xmlOfVersion("3")),
                                     server.serve("/garbage", "<a><b>3</a>"),
                                     server.serve("/fraction", xmlOfVersion("3.5")),
                                     server.serve("/empty", "<file/>"),
                                     "file://" + profileFolder().path("File.xml")};
    StartUp* updater = nullptr;
    for (const std::string& address : addresses) {
        updater = &update({"File"}, {address});
        EXPECT_EQ(updater->progress->text(), "1/1 Check your internet connection!") << address;
        EXPECT_EQ(updater->ActionButton->object().require<Label>().text(), "Refresh");
        EXPECT_EQ(profileFolder().read("File.xml"), xmlOfVersion("2"));
        EXPECT_EQ(preferences().getInt("File_version"), 2);
    }
    // The retry runs on the screen that failed last, with a good address in place of the old one.
    updater->url = {server.serve("/mended", xmlOfVersion("3"))};
    updater->BtnAction();
    // Pressed again with no frame in between: a second press must not upset the retry under way.
    updater->BtnAction();
    EXPECT_TRUE(runUntil([&] { return passed(*updater); }));
    EXPECT_EQ(updater->progress->text(), "1/1 Successfully Updated ... 100%");
}

TEST_F(Updater, NoMutationOfAVersionFileCrashesItsReader) {
    // {'\0'} makes a string of one NUL, where "\0" would give an empty one. &#x110000; is one past
    // the last Unicode code point, and the entity in the DOCTYPE refers to itself.
    const std::vector<std::string> pieces{
        "<",         ">",    "</",   "/>",    "<a>",         "</file>",
        "<![CDATA[", "]]>",  "<!--", "<?xml", "&#x110000;",  "&amp",
        "\xff\xfe",  {'\0'}, "-",    "1e9",   "99999999999", "<!DOCTYPE a [<!ENTITY b '&b;'>]>"};
    StartUp& updater = update({}, {});
    const int runs = trials(4000, 200'000);
    Random random(seedOfTrials());
    int refused = 0;
    for (int run = 0; run < runs; ++run) {
        std::string text = xmlOfVersion("12");
        for (int edits = random.range(1, 4); edits > 0; --edits) damage(text, pieces, random);
        // An error is an acceptable answer to damaged text and is merely counted.
        refused += errorOf([&] { updater.readingXml(text); }) != "no error";
    }
    // With 4000 runs the count must lie above 2000 and below 3800. Too few refusals would mean
    // that the damage is too mild to test anything.
    EXPECT_GT(refused, runs / 2);
    EXPECT_LT(refused, runs * 19 / 20) << "too few mutations leave a version";
}

// Nothing is installed beforehand, so the files are saved as .txt and hold missions, unlike the
// XML updates above.
TEST_F(Updater, ANewInstallFetchesEveryFileAndPasses) {
    const std::string address = server.serve("/m", missionsOfVersion(2));
    EXPECT_TRUE(passed(update({"First", "Second"}, {address, address})));
    EXPECT_EQ(profileFolder().read("Second.txt"), missionsOfVersion(2));
    // Both addresses serve the same single mission, so a list of two shows that each file was
    // read.
    EXPECT_EQ(MissionReader::Instance().missionsList.size(), 2u);
}

TEST_F(Updater, AFailedFirstDownloadFallsBackOnOurMissions) {
    EXPECT_FALSE(passed(update({"File"}, {server.address("/missing")})));
    EXPECT_FALSE(profileFolder().exists("File.txt"));
    EXPECT_EQ(MissionReader::Instance().missionsList.size(), 3u);
}

TEST_F(Updater, RefusesANameThatCouldLeaveTheFolder) {
    const std::string address = server.serve("/m", missionsOfVersion(2));
    // A backslash separates folders on Windows, so both slashes are tried. The names ".." and ""
    // contain neither and must be refused all the same.
    for (const char* name : {"../File", "a/File", "a\\File", "..", ""}) {
        EXPECT_FALSE(passed(update({name}, {address}))) << name;
        EXPECT_EQ(takeErrors().size(), 1u) << name;
    }
    EXPECT_TRUE(std::filesystem::is_empty(profileFolder().root()));
}

}  // namespace

/*
 * Checks that saved preferences survive restarts, crashes, damaged files and disks that refuse
 * writes. The fixture keeps one temporary profile folder and starts engines on it in turn: values
 * set through Preferences are saved as frames run or when the engine ends, and the next launch
 * reads them back. Helpers then look at the same state from three sides: the running game, the
 * files on disk and the notices shown to the player. Faults are injected through objects that last
 * for a scope, so the disk works again when the scope closes.
 */
#include "engine/platform/preferences.h"

#include <gmock/gmock.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <limits>
#include <optional>

#include "engine/platform/files.h"
#include "engine/platform/log.h"
#include "engine/platform/notices.h"
#include "engine/platform/preference_file.h"
#include "engine/platform/profile_folder.h"
#include "engine/scene/engine.h"
#include "support/errors.h"
#include "support/faulty_disk.h"

namespace engine {
namespace {

using testing::HasSubstr;

class PreferencesTest : public testing::Test {
protected:
    /// Quits the game if it runs, and starts it on the same profile.
    Preferences& launch() {
        // emplace() destroys the running engine before it makes the new one. That order matters,
        // because a profile can be open only once at a time.
        engine_.emplace();
        return provide<Preferences>(provide<ProfileFolder>(folder_.path()));
    }
    // Ending the engine saves as well: tests set a value and quit without running a frame, and
    // find it at the next launch.
    void quit() { engine_.reset(); }
    void runFrames(int count = 1) {
        for (int i = 0; i < count; ++i) engine_->runFrame(1.0f / 30);
    }
    std::string file(const char* name) const { return folder_.path() + "/" + name; }
    static std::string nextNotice() { return notices().take().value_or(""); }

    /// What a game would find that started on the files as they are now, after a crash.
    PreferenceMap onDisk() const {
        // Loads from a copy, so that the look neither meets the running game's hold on the folder
        // nor changes its files.
        const ProfileFolder copy;
        std::filesystem::copy(folder_.path(), copy.root());
        const PreferenceFile::Contents contents = PreferenceFile(copy).load();
        EXPECT_FALSE(contents.damaged || contents.fromBackup);
        return contents.values;
    }

    /// Trades a coin for an item in every frame, and writes a byte to `pipe` after each.
    [[noreturn]] void shopForever(int pipe) {
        // Coins go down as items go up, so coins == -items holds after any whole frame, and a save
        // that kept only part of one would break it. The 9000-byte receipt, filled with a
        // character that changes with the coins, makes the save span several database pages.
        Preferences& saved = launch();
        do {
            saved.setInt("coins", saved.getInt("coins") - 1);
            saved.setString("receipt", std::string(9000, static_cast<char>(saved.getInt("coins"))));
            saved.setInt("items", saved.getInt("items") + 1);
            runFrames();
        } while (write(pipe, ".", 1) == 1);
        // Leaves without running destructors or the test framework's exit code, which belong to
        // the parent process.
        _exit(1);
    }

    // Must stay declared before engine_: members are destroyed in reverse order, so the engine
    // makes its last save while the folder still exists.
    TemporaryFolder folder_;
    std::optional<Engine> engine_;
};

TEST_F(PreferencesTest, ValuesKeepTheirTypesAcrossRuns) {
    // The length is given because the string holds a zero character, at which a plain literal
    // would end. The quote and the "; --" would upset SQL pasted together from text.
    const std::string awkward("it's \0; --", 10);
    launch().setInt("gone", 1);
    runFrames();
    // The value was saved by the frame before, so the removal has to reach the file too.
    preferences().remove("gone");
    preferences().setInt("int", -7);
    // A whole number stored as a float has to come back as a float, just as the digits below must
    // stay a string.
    preferences().setFloat("float", 2);
    preferences().setString("digits", "12");
    preferences().setString(awkward, awkward);

    const Preferences& saved = launch();
    EXPECT_EQ(saved.all(),
              (PreferenceMap{{"int", -7}, {"float", 2.0f}, {"digits", "12"}, {awkward, awkward}}));
    // Asking for a value as another type gives the fallback and does not convert.
    EXPECT_EQ(saved.getInt("float", 5), 5);
    EXPECT_EQ(saved.getFloat("int", 5), 5);
    EXPECT_EQ(saved.getString("int", "none"), "none");
    EXPECT_EQ(nextNotice(), "");
}

TEST_F(PreferencesTest, ANumberTooLargeForTheGameReadsAsTheNearestItCanHold) {
    launch().setInt("cash", 1);
    // Closes the game's own hold on the database before it is edited from outside.
    quit();
    sqlite3* database = nullptr;
    ASSERT_EQ(sqlite3_open(file("preferences.db").c_str(), &database), SQLITE_OK);
    const char* edit =
        "UPDATE preferences SET value = 1099511628076 WHERE key = 'cash';"  // 2^40 + 300
        "INSERT INTO preferences VALUES ('coins', -2147483657)";            // 10 below the least
    EXPECT_EQ(sqlite3_exec(database, edit, nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(database);

    const Preferences& saved = launch();
    // Keeping just the low 32 bits would give 300 here, a believable but wrong amount.
    EXPECT_EQ(saved.getInt("cash"), std::numeric_limits<int>::max());
    EXPECT_EQ(saved.getInt("coins"), std::numeric_limits<int>::min());
}

TEST_F(PreferencesTest, AKilledGameKeepsEveryFinishedFrameWhole) {
    // Fixes the sequence of delays, though the moment at which a kill lands still depends on the
    // machine.
    Random random(7);
    int framesFinished = 0;
    for (int round = 0; round < 40; ++round) {
        int ends[2];
        ASSERT_EQ(pipe(ends), 0);
        // No engine runs in the parent at this point, because each round ends with quit(), so the
        // child can open the profile.
        const pid_t child = fork();
        if (child == 0) shopForever(ends[1]);
        // The parent must give up its writing end, or the reads below would never see the pipe
        // close after the child's death.
        close(ends[1]);

        // The early rounds die while the profile is being made, and the others in the shop.
        char byte = 0;
        // Waits for the first byte, which proves that a frame has been finished. From round 10 on,
        // the kill therefore lands during shopping.
        if (round >= 10) framesFinished += static_cast<int>(read(ends[0], &byte, 1));
        usleep(static_cast<useconds_t>(random.bits() % 8000));
        kill(child, SIGKILL);
        waitpid(child, nullptr, 0);
        while (read(ends[0], &byte, 1) == 1) ++framesFinished;
        close(ends[0]);

        const Preferences& saved = launch();
        ASSERT_EQ(saved.getInt("coins"), -saved.getInt("items"));
        // The count runs over all rounds, as the profile does. There may be more items than bytes,
        // since a kill can fall between a frame's save and its byte.
        ASSERT_GE(saved.getInt("items"), framesFinished);
        ASSERT_EQ(nextNotice(), "");
        quit();
    }
    // Rounds 10 to 39 wait for at least one frame each, which makes 30.
    EXPECT_GE(framesFinished, 30);
}

TEST_F(PreferencesTest, EachDamagedFileIsSetAsideAndTheBackupRestored) {
    launch().setInt("coins", 40);
    quit();
    const std::string good = readFile(file("preferences.db"));
    // Four kinds of damage: foreign text, a file cut in half, a good first 4096 bytes followed by
    // rubbish, and an empty file.
    const std::string damages[] = {"not a database, by any means", good.substr(0, good.size() / 2),
                                   good.substr(0, 4096) + std::string(good.size() - 4096, '?'), ""};
    for (const std::string& damaged : damages) {
        writeFile(file("preferences.db"), damaged);
        EXPECT_EQ(launch().getInt("coins"), 40);
        EXPECT_THAT(nextNotice(), HasSubstr("restored"));
        // The second launch gives no notice, so the restored values must have been written back as
        // a sound file.
        EXPECT_EQ(launch().getInt("coins"), 40);
        EXPECT_EQ(nextNotice(), "");
        quit();
    }
    // The numbers at the end rise with each file set aside, so earlier ones are not overwritten.
    EXPECT_EQ(readFile(file("preferences.db.damaged-1")), damages[0]);
    EXPECT_EQ(readFile(file("preferences.db.damaged-3")), damages[2]);
}

TEST_F(PreferencesTest, WithNoGoodBackupANewGameBegins) {
    writeFile(file("preferences.db"), "not a database, by any means");
    writeFile(file("preferences.backup.db"), "and nor is this one");
    launch().setInt("coins", 1);
    // Both files were bad and were set aside, and the value set in the new game lasts to the next
    // launch.
    EXPECT_THAT(nextNotice(), HasSubstr("no backup"));
    EXPECT_EQ(launch().getInt("coins"), 1);
    EXPECT_EQ(readFile(file("preferences.backup.db.damaged-1")), "and nor is this one");
}

TEST_F(PreferencesTest, AFullDiskIsToldOnceAndTheSaveTriedAgain) {
    launch().setInt("coins", 1);
    quit();
    std::vector<std::string> told;
    {
        const FullDisk full;
        // launch() is evaluated before the arguments, so preferences() already means the newly
        // started game. It reads 1 and stores 2.
        launch().setInt("items", preferences().getInt("coins") + 1);
        for (int second = 0; second < 10; ++second) {
            runFrames(30);
            if (const auto notice = notices().take()) told.push_back(*notice);
        }
    }
    // Ten seconds of failing saves give a single notice.
    EXPECT_THAT(told, testing::ElementsAre(HasSubstr("cannot be saved")));
    runFrames(90);
    EXPECT_THAT(nextNotice(), HasSubstr("has been saved"));
    EXPECT_EQ(launch().getInt("items"), 2);
}

TEST_F(PreferencesTest, WhileSavingFailsThePlayerIsToldAgainEachMinute) {
    launch();
    const FullDisk full;
    preferences().setInt("coins", 1);
    int told = 0;
    for (int second = 0; second < 125; ++second) {
        runFrames(30);
        while (notices().take()) ++told;
    }
    // Once at the first failure, then after about 60 and 120 of the 125 seconds.
    EXPECT_EQ(told, 3);
}

TEST_F(PreferencesTest, AFolderInThePlaceOfTheSavedGameIsSetAside) {
    launch().setInt("coins", 40);
    quit();
    launch();  // The backup is made by the launch after a save.
    quit();
    std::filesystem::remove(file("preferences.db"));
    std::filesystem::create_directory(file("preferences.db"));
    EXPECT_EQ(launch().getInt("coins"), 40);
    EXPECT_THAT(nextNotice(), HasSubstr("restored"));
    preferences().setInt("items", 2);
    // The restored game must be able to save at the usual path, which needs the folder to have
    // been moved out of the way.
    runFrames();
    EXPECT_EQ(nextNotice(), "") << "the game saves again";
    EXPECT_TRUE(std::filesystem::is_directory(file("preferences.db.damaged-1")));
    EXPECT_EQ(onDisk(), (PreferenceMap{{"coins", 40}, {"items", 2}}));
}

TEST_F(PreferencesTest, AFailureAtAnyWriteOfASaveLosesNothing) {
    // Swallows the log, which the many provoked failures would otherwise fill.
    const LogReceiver quiet([](LogLevel, std::string_view) {});
    int coins = 0;
    // The whole contents expected when the coins differ from now by `change`: state(0) is the
    // latest purchase and state(-1) the one before it.
    const auto state = [&](int change) {
        const std::string receipt(9000, static_cast<char>(coins + change));
        return PreferenceMap{{"coins", coins + change}, {"receipt", receipt}};
    };
    const auto buy = [&] {
        ++coins;
        for (const auto& [key, value] : state(0)) preferences().set(key, value);
        runFrames();
    };
    launch();
    buy();
    quit();

    using enum FaultyDisk::Fault;
    for (const FaultyDisk::Fault fault : {passing, torn, lasting}) {
        int failures = 0;
        // Each pass lets the fault strike one write later than the pass before. The loop ends when
        // a pass makes too few writes to reach the fault, which means that every write has had its
        // turn.
        for (bool struck = true; struck; failures += struck) {
            SCOPED_TRACE(fmt::format("fault {} at write {}", static_cast<int>(fault), failures));
            // Made before the launch, so writes during startup are struck as well as those of the
            // purchase and of quitting.
            FaultyDisk disk(fault, failures, folder_.path());
            ASSERT_EQ(launch().all(), state(0));
            buy();
            const bool told = notices().take().has_value();
            if (told) {
                // After a reported failure the disk may hold the old purchase or the new one, but
                // not a mixture.
                ASSERT_THAT(onDisk(), testing::AnyOf(state(-1), state(0)));
                disk.mend();
                // Three seconds of frames are enough for the game to try the save again by itself.
                runFrames(90);
            }
            ASSERT_EQ(onDisk(), state(0));
            quit();  // This writes too: the log is folded into the file.
            ASSERT_EQ(onDisk(), state(0));
            // Read only after quit(), so that the writes made on leaving are counted.
            struck = disk.struck();
        }
        EXPECT_GT(failures, 10);
        fmt::print("{} writes failed in turn\n", failures);
    }
}

TEST_F(PreferencesTest, AReadOnlyProfileIsPlayedFromAndSavedOnceItCanBe) {
    launch().setInt("coins", 1);
    quit();
    {
        const ReadOnlyFolder locked(folder_.path());
        // The old value can still be read from the locked folder, and the new one waits in memory
        // until the lock is gone.
        launch().setInt("items", preferences().getInt("coins") + 1);
        runFrames();
        EXPECT_THAT(nextNotice(), HasSubstr("cannot be saved"));
    }
    runFrames(90);
    EXPECT_EQ(onDisk(), (PreferenceMap{{"coins", 1}, {"items", 2}}));
}

TEST_F(PreferencesTest, ADamagedFileThatCannotBeMovedIsStillNeverOverwritten) {
    launch().setInt("coins", 1);
    quit();
    writeFile(file("preferences.db"), "not a database, by any means");
    {
        const ReadOnlyFolder locked(folder_.path());
        // The damaged file cannot be renamed in a locked folder, so the value comes from the
        // backup while the file stays as it is. It is set aside, with its bytes unchanged, once
        // the folder can be written again.
        EXPECT_EQ(launch().getInt("coins"), 1);
        runFrames();
    }
    runFrames(90);
    EXPECT_EQ(onDisk(), (PreferenceMap{{"coins", 1}}));
    EXPECT_EQ(readFile(file("preferences.db.damaged-1")), "not a database, by any means");
}

TEST_F(PreferencesTest, ASecondCopyOfTheGameIsKeptOut) {
    launch();
    // Both holders are in one process here, so a lock that only keeps other processes out would
    // not do.
    const auto openAgain = [&] { const ProfileFolder second(folder_.path()); };
    EXPECT_THAT(errorOf(openAgain), HasSubstr("another copy"));
    quit();
    EXPECT_EQ(errorOf(openAgain), "no error");
}

TEST(ProfileFolderTest, ItsUsualPlaceIsTheDesktopsDataFolder) {
    // In a child process, which keeps the changed environment to itself.
    const auto expectPlace = [](const char* dataHome, const char* place) {
        setenv("HOME", "/home/player", true);
        setenv("XDG_DATA_HOME", dataHome, true);
        std::_Exit(ProfileFolder::usualPlace("game") == place ? 0 : 1);
    };
    const testing::ExitedWithCode agrees(0);
    EXPECT_EXIT(expectPlace("/data", "/data/game"), agrees, "");
    EXPECT_EXIT(expectPlace("", "/home/player/.local/share/game"), agrees, "");
    // A relative XDG_DATA_HOME counts as unset, like an empty one, and the folder under HOME is
    // used.
    EXPECT_EXIT(expectPlace("relative", "/home/player/.local/share/game"), agrees, "");
}

TEST(ProfileFolderTest, WritesWholeFilesAndOnlyInsideItself) {
    const ProfileFolder folder;
    folder.write("news/today.txt", "old");
    {
        const FullDisk full;
        EXPECT_THROW(folder.write("news/today.txt", "new"), Error);
    }
    // The failed write has not touched the old text, so new contents cannot be written straight
    // over the file.
    EXPECT_EQ(folder.read("news/today.txt"), "old");
    // Climbing out directly or by way of a subfolder, an absolute path and an empty name are all
    // refused.
    for (const char* name : {"../outside", "news/../../outside", "/tmp/outside", ""}) {
        EXPECT_THROW(folder.write(name, "text"), Error) << name;
    }
}

}  // namespace
}  // namespace engine

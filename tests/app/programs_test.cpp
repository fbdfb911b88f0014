/*
 * Runs the built programs through a shell and judges them by exit status, output and errors. Each
 * test has a temporary folder that serves as working directory and as home for user data. `run`
 * overwrites `input`, `out` and `err` there each time, but whatever else a command leaves stays
 * for later commands of the same test, as the profile and package tests need.
 */
#include <gmock/gmock.h>
#include <sys/wait.h>

#include <algorithm>

#include "engine/platform/error.h"
#include "engine/platform/files.h"
#include "engine/platform/profile_folder.h"
#include "engine/render/image.h"

namespace {

using namespace engine;
using testing::HasSubstr;

/// Makes the Debian package in the folder where a command runs.
constexpr char packCommand[] = "cpack --config '" BUILD_FOLDER "/CPackConfig.cmake' -B \"$PWD\"";

/// Runs the built programs as a user would, with no display, from an empty folder.
class ProgramsTest : public testing::Test {
protected:
    struct Outcome {
        int status;
        std::string output;
        std::string errors;
    };

    Outcome run(std::string_view command, std::string_view input = {}) const {
        writeFile(file("input"), input);
        // The build folder goes first on the path, so a bare program name means the built one. If
        // the command is itself a chain, the redirections bind to its last part, and only that
        // part's output is kept.
        const int status = std::system(
            fmt::format("cd '{0}' && unset DISPLAY WAYLAND_DISPLAY SDL_VIDEODRIVER DUSTLINE_LOG && "
                        "export XDG_DATA_HOME='{0}' PATH='{1}':\"$PATH\" && {2} <input >out 2>err",
                        folder_.path(), BUILD_FOLDER, command)
                .c_str());
        // `std::system` returns a wait status and not the exit code: on Linux an exit with 1
        // arrives as 256.
        return {WEXITSTATUS(status), readFile(file("out")), readFile(file("err"))};
    }
    std::string file(std::string_view name) const {
        return fmt::format("{}/{}", folder_.path(), name);
    }

private:
    TemporaryFolder folder_;
};

TEST_F(ProgramsTest, WhatCannotStartSaysWhyInOneLine) {
    // Held until the test ends, so that `--profile taken` meets a folder in use.
    const ProfileFolder taken(file("taken"));
    // `input/below` cannot become a folder, because `run` has written `input` as a plain file.
    const std::pair<const char*, const char*> cases[] = {
        {"dustline", "no display"},
        {"dustline --frobnicate", "--frobnicate"},
        {"dustline --size 0x0", "0x0"},
        {"dustline --size 800x600x2", "800x600x2"},
        {"dustline --scene Atlantis", "Atlantis"},
        {"dustline --data nowhere", "nowhere"},
        {"dustline --profile taken", "another copy"},
        {"dustline --profile input/below", "input/below"},
        {"dustline-drive", "script"},
        {"dustline-drive missing.txt", "missing.txt"},
        {"dustline-drive --seed many -", "many"},
        {"dustline-drive --now teatime -", "teatime"},
    };
    for (const auto& [command, reason] : cases) {
        const Outcome outcome = run(command);
        EXPECT_EQ(outcome.status, 1) << command;
        EXPECT_THAT(outcome.errors, HasSubstr(reason)) << command;
        EXPECT_EQ(std::ranges::count(outcome.errors, '\n'), 1) << outcome.errors;
    }
}

TEST_F(ProgramsTest, AFailedCommandStopsTheScriptAtItsLine) {
    const std::pair<const char*, const char*> cases[] = {
        {"dance", "unknown command"},
        {"wait", "expected wait S"},
        {"wait soon", "not a number"},
        {"wait -1", "seconds"},
        {"key Hyper", "unknown key"},
        {"scene Atlantis", "Atlantis"},
        {"tap \"No such thing\"", "no visible control"},
        {"tap \"open", "quote"},
        {"until Doomsday 0.2", "did not appear"},
        {"set a int 1.5", "not a whole number"},
        {"expect a 1", "a is (unset)"},
        {"shot nowhere/a.png", "nowhere/a.png"},
    };
    for (const auto& [line, reason] : cases) {
        // The faulty line is the second, so the comment above it must be counted too. `get a`
        // would print something if the script went on, which is why the output has to be empty.
        const Outcome outcome = run("dustline-drive -", fmt::format("# Start\n{}\nget a\n", line));
        EXPECT_EQ(outcome.status, 1) << line;
        EXPECT_THAT(outcome.errors, AllOf(HasSubstr("line 2: "), HasSubstr(reason))) << line;
        EXPECT_EQ(outcome.output, "") << line;
    }
}

TEST_F(ProgramsTest, AProfileOutlivesTheRunOnlyWhenItIsNamed) {
    // The `#` inside the quotes belongs to the value, and the one after them starts a comment.
    const char* writes = "set a string \"two # words\"  # A comment.\nset b float 0.5\n";
    EXPECT_EQ(run("dustline-drive --profile mine -", writes).status, 0);
    EXPECT_EQ(run("dustline-drive --profile mine -", "get a\nget b").output, "two # words\n0.5\n");
    EXPECT_EQ(run("dustline-drive -", writes).status, 0);
    // The run before wrote `a` without naming a profile, so nothing of it may be left.
    EXPECT_EQ(run("dustline-drive -", "get a").output, "(unset)\n");
}

TEST_F(ProgramsTest, TheSameSeedGivesTheSamePictureWhetherOrNotFramesAreDrawn) {
    const char* script = "scene testlevel\nwait 3\nstats\nwait 1\nshot {}\nstats\n";
    const std::string command = "dustline-drive --seed 1 --size 480x270 - ";
    const Outcome first = run(command, fmt::format(fmt::runtime(script), "a.png"));
    // Differs from the first run in `--draw` and the file name alone, so a different picture would
    // come from drawing the frames on the way.
    const Outcome second = run(command + "--draw", fmt::format(fmt::runtime(script), "b.png"));
    ASSERT_EQ(first.errors + second.errors, "");
    // The line break rules out a report at the very start of the output. The later one counts from
    // the report before it: 1 s at 30 frames a second, without the 3 s that came earlier.
    EXPECT_THAT(first.output, HasSubstr("\n{\"frames\": 30, "));

    const Image picture = Image::load(file("a.png"));
    EXPECT_EQ(picture.width(), 480);
    // Compares with an image filled with the picture's own first pixel. Otherwise two blank
    // pictures would pass as equal.
    EXPECT_FALSE(picture == Image(480, 270, picture.at(0, 0))) << "the picture is blank";
    EXPECT_TRUE(picture == Image::load(file("b.png")));
}

TEST_F(ProgramsTest, AnInstallationAndThePackageFindTheirOwnData) {
    ASSERT_EQ(run("cmake --install '" BUILD_FOLDER "' --prefix usr").status, 0);
    // The menu entry must give the full path under this prefix, though the prefix was passed as a
    // relative one.
    EXPECT_THAT(readFile(file("usr/share/applications/dustline.desktop")),
                HasSubstr(fmt::format("Exec=\"{}\"", file("usr/bin/dustline"))));
    EXPECT_TRUE(fileExists(file("usr/share/icons/hicolor/scalable/apps/dustline.svg")));
    // Run by its path, since the bare name would find the program in the build folder.
    const Outcome outcome = run("usr/bin/dustline-drive -", "shot a.png");
    EXPECT_EQ(outcome.status, 0) << outcome.errors;

    // In the same test, because both write the menu entry in the build folder.
    ASSERT_EQ(run(packCommand).status, 0);
    EXPECT_THAT(run("dpkg-deb --field dustline_*.deb Depends").output,
                AllOf(HasSubstr("libsdl2"), HasSubstr("fonts-noto-cjk")));
    ASSERT_EQ(run("dpkg-deb --extract dustline_*.deb root").status, 0);
    // Unpacked under `root`, the entry must still name the place where the package will be
    // installed.
    EXPECT_THAT(readFile(file("root/usr/share/applications/dustline.desktop")),
                HasSubstr("Exec=\"/usr/bin/dustline\""));
    EXPECT_EQ(run("root/usr/bin/dustline-drive -", "until MainMenuNew").errors, "");
}

TEST_F(ProgramsTest, NoPackageIsMadeThatCannotNameItsLibraries) {
    // As on a machine without dpkg-dev: cpack finds the file utility and no other program.
    ASSERT_EQ(run("mkdir programs && ln -s \"$(command -v file)\" programs").status, 0);
    const Outcome outcome = run(fmt::format(
        "{} -D CMAKE_PROGRAM_PATH=\"$PWD/programs\" -D CMAKE_FIND_USE_CMAKE_SYSTEM_PATH=OFF "
        "-D CMAKE_FIND_USE_SYSTEM_ENVIRONMENT_PATH=OFF",
        packCommand));
    EXPECT_NE(outcome.status, 0);
    EXPECT_THAT(outcome.errors, HasSubstr("dpkg-dev"));
    // With no package the pattern matches no file and `ls` fails, so a status other than zero is
    // what is wanted.
    EXPECT_NE(run("ls *.deb").status, 0) << "a package was made";
}

}  // namespace

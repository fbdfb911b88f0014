/*
 * Plays the game in a real window on a private X server, and checks how it deals with focus,
 * keyboard layouts, resizing, full screen, pixel density and a missing sound device. Most tests
 * run the game inside this process: `open` makes the window, xdotool acts on it from outside, and
 * `await` alternates game frames with short sleeps until the effect shows. Some also start the
 * built program as a separate process. Game time moves only when `pass` runs frames, while the X
 * server and its clients run in real time.
 */
#include "engine/platform/window.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <thread>

#include "app/session.h"
#include "content/catalogue.h"
#include "drive/screen_search.h"
#include "engine/input/input.h"
#include "engine/platform/data_folder.h"
#include "engine/platform/files.h"
#include "engine/render/renderer.h"
#include "engine/scene/object.h"
#include "game/core/constants.h"
#include "game/core/scene_names.h"
#include "game/player/current_rig.h"
#include "window/desktop.h"

namespace {

using namespace engine;
using drive::isPresent;

/// The game in a real window, worked by the X server's own keyboard and mouse.
class WindowTest : public testing::Test {
protected:
    // A density of 2 gives a desktop of 2048 by 1280 at 192 dots per inch, so it measures the same
    // in inches as at 1.
    explicit WindowTest(int density = 1) : desktop_(1024 * density, 640 * density, 96 * density) {}

    void open(std::string_view scene) {
        game::Constants::setTutorialComplete();
        content::startGame(scene);
        // The renderer is made after its window and, by member order, destroyed before it.
        window_.emplace(
            WindowSettings{"Game", dataFolder().read("desktop/dustline.svg"), 640, 360});
        renderer_.emplace(Renderer::Output::window);
        session_.engine().finishLoads();
        // Waits for a visible window of exactly this name. `onWindow` and `showsThePicture` need
        // the id, so they work only after `open`.
        id_ = Desktop::run("xdotool search --sync --onlyvisible --name ^Game$");
        onWindow("windowactivate --sync");
    }

    void enterFight() {
        open(game::sceneName::gamePlayFPSMain);
        // A failed ASSERT leaves only this function, so callers wrap it in ASSERT_NO_FATAL_FAILURE
        // to stop as well.
        ASSERT_TRUE(await([] { return isPresent("Briefing"); }));
        pass(1);
        Desktop::run("xdotool key Return");
        ASSERT_TRUE(await([] { return input().pointerCaptured(); }));
        pass(1);
    }

    /// Lets game time pass, and then shows one picture.
    void pass(float seconds) {
        constexpr float frameLength = 1.0f / 30;
        // These frames are not drawn and run without polling the window. The last frame is run
        // below in any case, so `pass(0)` still polls once and shows one picture.
        for (; seconds > frameLength; seconds -= frameLength)
            session_.engine().runFrame(frameLength);
        window_->pollEvents();
        session_.engine().runFrame(frameLength, [&] {
            session_.draw(*renderer_);
            window_->present();
        });
    }

    /// The desktop answers in the machine's time.
    bool await(const std::function<bool()>& reached) {
        // Gives up after 300 tries: at least 3 seconds of real time, and about 30 of game time.
        // `reached` is asked again after the loop, so it must bear being called repeatedly.
        for (int tries = 0; tries < 300 && !reached(); ++tries) {
            pass(0.1f);
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return reached();
    }
    /// Waits until the screen has that size, and the window shows the whole picture drawn at it.
    bool awaitSize(Vec2 size) {
        if (!await([&] { return screen().size() == size; })) return false;
        // The first wait may return at once, without a frame. This makes sure that a picture has
        // been drawn at the size before it is compared.
        pass(0);
        return await([&] { return showsThePicture(); });
    }

    /// Whether the window shows the last picture at its corners and centre, as it was drawn.
    bool showsThePicture() {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));  // The server draws in turn.
        const Image picture = renderer_->screenshot();
        const glm::ivec2 size{screen().size()};
        // The last picture may still have the size from before a resize, and then its points would
        // not match the window's.
        if (glm::ivec2{picture.width(), picture.height()} != size) return false;
        // Two pixels in from the far edges, as {2, 2} is from the near ones: at 701 by 533 this is
        // {698, 530}.
        const glm::ivec2 last = size - 3;
        return std::ranges::all_of(
            std::to_array<glm::ivec2>({{2, 2}, {last.x, 2}, {2, last.y}, last, size / 2}),
            [&](glm::ivec2 point) {
                return Desktop::pixelOf(id_, point) == picture.at(point.x, point.y);
            });
    }

    void onWindow(std::string_view command, std::string_view arguments = {}) const {
        // The id goes between the command and its arguments, as in "xdotool windowsize <id> 701
        // 533".
        Desktop::run(fmt::format("xdotool {} {} {}", command, id_, arguments));
    }

    void click(std::string_view control) {
        pass(1);
        const glm::ivec2 point = drive::touchPointOf(control);
        // Touch points count y from the bottom and xdotool from the top: at a height of 640, a y
        // of 600 becomes 40.
        onWindow("mousemove --window",
                 fmt::format("{} {} click 1", point.x, screen().height - point.y));
    }

    /// Opens the settings with the mouse, and leaves them by the keyboard.
    bool menuAnswers() {
        // The menu is left as it was found, so a test can repeat this after each change of size.
        click("Settings");
        if (!await([] { return isPresent("SettingsPanel"); })) return false;
        Desktop::run("xdotool key Escape");
        return await([] { return !isPresent("SettingsPanel"); });
    }

    static bool pointerReachesTheCorner() {
        // A captured pointer cannot get there, so the reported position differs. The space at the
        // end keeps "y:1" from matching "y:10".
        return Desktop::run("xdotool mousemove 1 1 getmouselocation").starts_with("x:1 y:1 ");
    }

    /// Metres that the player moves in the next second.
    float stride() {
        const Vec3 from = game::currentRig()->position();
        pass(1);
        return distance(from, game::currentRig()->position());
    }

    /// The built game in a window of its own, with no sound device. Its log is its output.
    ChildProcess startProgram() const {
        // `ChildProcess` puts "exec" in front and `env` becomes the program it runs, so a signal
        // from `stop` reaches the game itself and no shell.
        return ChildProcess(
            fmt::format("env ALSOFT_DRIVERS=none '{}/dustline' --size 320x240 --profile '{}' 2>&1",
                        BUILD_FOLDER, profile_.path()));
    }

    TemporaryFolder profile_;

private:
    // Comes before the session, window and renderer, so that DISPLAY is set when they are made and
    // the server outlives them.
    Desktop desktop_;
    // A subfolder, so that this session and a program from `startProgram` do not share a profile.
    app::Session session_{{.profile = profile_.path() + "/own"}};
    std::optional<Window> window_;
    std::optional<Renderer> renderer_;
    std::string id_;
};

TEST_F(WindowTest, LosingFocusInAFightPausesFreesThePointerAndLetsGoOfTheKeys) {
    ASSERT_NO_FATAL_FAILURE(enterFight());
    // The X server keeps both pressed after xdotool exits, until the matching keyup and mouseup.
    Desktop::run("xdotool keydown w mousedown 1");
    ASSERT_TRUE(await([] { return input().held(Key::w) && input().held(Key::mouseLeft); }));
    EXPECT_GT(stride(), 1);
    EXPECT_FALSE(pointerReachesTheCorner());

    ChildProcess other = startProgram();
    Desktop::run("xdotool search --sync --onlyvisible --name ^Dustline$ windowactivate --sync");
    ASSERT_TRUE(await([] { return isPresent("PauseScreen"); }));
    EXPECT_TRUE(await(pointerReachesTheCorner));

    // Released while the other window has the focus, so the game has to let go of them without
    // seeing it happen.
    Desktop::run("xdotool keyup w mouseup 1");
    other.stop(SIGTERM);
    onWindow("windowactivate --sync");
    click("Resume");
    ASSERT_TRUE(await([] { return input().pointerCaptured(); }));
    pass(1);
    EXPECT_FALSE(input().held(Key::w) || input().held(Key::mouseLeft));
    EXPECT_LT(stride(), 0.1f);
}

TEST_F(WindowTest, KeysKeepTheirPlacesAndShowTheirOwnLettersInFrance) {
    // Set before the window opens; the next test changes the layout while the game runs.
    Desktop::run("setxkbmap fr");
    ASSERT_NO_FATAL_FAILURE(enterFight());
    EXPECT_EQ(keyLabel(Key::w) + keyLabel(Key::a), "ZQ");
    // xdotool presses the key that types z in this layout. It sits where W is on an American
    // keyboard, so the game must take it as `Key::w`.
    Desktop::run("xdotool keydown z");
    ASSERT_TRUE(await([] { return input().held(Key::w); }));
    EXPECT_GT(stride(), 1);
}

TEST_F(WindowTest, ALayoutChosenDuringAFightRenamesTheKeysThatItShows) {
    ASSERT_NO_FATAL_FAILURE(enterFight());
    Desktop::run("setxkbmap fr");
    ASSERT_TRUE(await([] { return keyLabel(Key::w) == "Z"; }));
    Desktop::run("xdotool key Escape");
    ASSERT_TRUE(await([] { return isPresent("PauseScreen"); }));
    EXPECT_TRUE(isPresent("Z Q S D"));
    EXPECT_FALSE(isPresent("W A S D"));
}

TEST_F(WindowTest, TheMenuFollowsResizingAndFullScreen) {
    open(game::sceneName::mainMenuNew);
    onWindow("windowsize", "701 533");
    ASSERT_TRUE(awaitSize({701, 533}));
    EXPECT_TRUE(menuAnswers());

    Desktop::run("xdotool key F11");
    ASSERT_TRUE(awaitSize({1024, 640}));
    EXPECT_TRUE(menuAnswers());

    Desktop::run("xdotool key alt+Return");
    // Leaving full screen must bring back the size from before it, not the 640 by 360 that the
    // window opened with.
    ASSERT_TRUE(awaitSize({701, 533}));
    EXPECT_TRUE(menuAnswers());
}

TEST_F(WindowTest, WithNoSoundDeviceTheProgramSaysSoAndPlaysOn) {
    // If the program ends without the warning, `readLine` throws, so the loop cannot run on after
    // its end.
    ChildProcess game = startProgram();
    while (game.readLine().find("No sound device") == std::string::npos) continue;
    std::this_thread::sleep_for(std::chrono::seconds(3));
    ASSERT_TRUE(game.running()) << "it ended after the warning";
    // Zero means a normal exit with code 0. Had the signal itself killed the program, the status
    // would hold its number.
    EXPECT_EQ(game.stop(SIGTERM), 0);
    // What was written before the end is still in the pipe, so this covers everything after the
    // first warning, which must not be repeated.
    EXPECT_THAT(game.rest(), testing::Not(testing::HasSubstr("No sound device")));
    EXPECT_TRUE(fileExists(profile_.path() + "/preferences.db"));
}

TEST_F(WindowTest, AWindowTakesTheDensityThatTheDesktopWasSetTo) {
    // Must come before `open`, as programs read it when they connect. 120 is 1.25 times 96, so 640
    // by 360 becomes 800 by 450.
    Desktop::setResources("Xft.dpi: 120\n");
    open(game::sceneName::mainMenuNew);
    ASSERT_TRUE(awaitSize({800, 450}));
    EXPECT_TRUE(menuAnswers());
}

class DenseWindowTest : public WindowTest {
protected:
    DenseWindowTest() : WindowTest(2) {}
};

TEST_F(DenseWindowTest, AWindowIsAsLargeToTheEyeAsOnAnOrdinaryDisplay) {
    open(game::sceneName::mainMenuNew);
    // Twice 640 by 360, for 192 dots per inch against 96.
    ASSERT_TRUE(awaitSize({1280, 720}));
    EXPECT_TRUE(menuAnswers());
}

TEST_F(DenseWindowTest, FullScreenUsesEveryPixelAndClicksStillLand) {
    open(game::sceneName::mainMenuNew);
    Desktop::run("xdotool key F11");
    ASSERT_TRUE(awaitSize({2048, 1280}));
    EXPECT_TRUE(menuAnswers());
}

}  // namespace

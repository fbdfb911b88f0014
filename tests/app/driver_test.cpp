/*
 * Tests the script driver line by line against a small scene built in code. Loading "Bare" fills
 * the fixture's pointers to the canvas and the key counter, so a test must run a `scene` line
 * before it uses them. It then adds widgets, runs more lines, and compares the error text or the
 * state that they leave.
 */
#include "drive/driver.h"

#include <gmock/gmock.h>

#include "drive/commands.h"
#include "engine/input/input.h"
#include "engine/platform/preferences.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_library.h"
#include "engine/ui/canvas.h"
#include "engine/ui/control.h"
#include "engine/ui/label.h"
#include "engine/ui/widget.h"
#include "support/errors.h"

namespace drive {
namespace {

using namespace engine;
using testing::HasSubstr;

/// Counts the frames in which W is held, and complains of X.
class KeyCounter : public Component {
public:
    int frames = 0;

    void onFrame() override {
        if (input().held(Key::w)) ++frames;
        if (input().wentDown(Key::x)) logError("the X key is broken");
    }
};

class DriverTest : public testing::Test {
protected:
    DriverTest() {
        scenes().define("Bare", [this](Scene& built) {
            // Read while the scene is being built, which shows whether a setting was in place
            // before it.
            coinsAtStart_ = preferences().getInt("coins");
            canvas_ = &built.create("Canvas");
            canvas_->add<Widget>();
            canvas_->add<Canvas>();
            counter_ = &canvas_->add<KeyCounter>();
        });
    }

    /// The error that the line stops with.
    std::string run(std::string_view line) {
        return errorOf([&] { runLine(driver_, line); });
    }

    void addButton(const std::string& name, const std::string& label) {
        // Each child so far raises the next button by 100, more than its height of 80, so that
        // buttons do not cover one another.
        const Vec2 offset{0, 100.0f * static_cast<float>(canvas_->children().size())};
        Object& button =
            addWidget(*canvas_, name, Placement::at(anchor::bottom, {400, 80}, offset)).object();
        button.add<Button>().clicked.connect([this, name] { tapped_ = name; });
        addWidget(button, "Text").object().add<Label>(label);
    }

    static constexpr const char* fine = "no error";
    Driver driver_{{}};
    Object* canvas_ = nullptr;
    KeyCounter* counter_ = nullptr;
    int coinsAtStart_ = 0;
    std::string tapped_;
};

TEST_F(DriverTest, TapPrefersANameThenAWholeLabelThenPartOfOne) {
    ASSERT_EQ(run("scene bare"), fine);
    addButton("Replay", "Play again");
    addButton("Start", "Play");
    addButton("Buy", "Store");
    addButton("Store", "Магазин");
    run("wait 0.1");
    // "store" is the name of one button and the label of "Buy", and the name wins. "PLAY" is the
    // whole label of "Start" but only part of "Play again", and the whole wins. The last two match
    // part of a label, and case is ignored in Cyrillic too.
    const std::pair<const char*, const char*> cases[] = {{"tap store", "Store"},
                                                         {"tap PLAY", "Start"},
                                                         {"tap again", "Replay"},
                                                         {"tap МАГ", "Store"}};
    for (const auto& [line, button] : cases) {
        EXPECT_EQ(run(line), fine);
        EXPECT_EQ(tapped_, button) << line;
    }

    addWidget(*canvas_, "Shield").catchesPointer = true;
    // This label also holds "Play" and comes after the shield, yet the tap must still choose
    // "Start", the whole match, and report what covers it.
    addButton("Later", "Play later");
    run("wait 0.1");
    EXPECT_THAT(run("tap Play"), HasSubstr("covered by Canvas/Shield"));
}

TEST_F(DriverTest, UntilAndGoneWaitNoLongerThanNeeded) {
    ASSERT_EQ(run("scene Bare"), fine);
    addButton("Start", "Get ready");
    destroy(canvas_->child("Start"), 2);
    for (const char* line :
         {"until bare 0", "until start 0", "until \"GET READY\"", "gone ready"}) {
        EXPECT_EQ(run(line), fine) << line;
    }
    // The first three lines find their text at once, so only `gone` takes time: the 2 s until the
    // button is destroyed.
    EXPECT_NEAR(now(), 2, 0.1f);
}

TEST_F(DriverTest, AKeyIsHeldForItsSecondsOrForOneFrame) {
    ASSERT_EQ(run("scene Bare"), fine);
    run("key W 2");
    // The driver steps 30 frames a second, so 2 s make 60. Without seconds the key adds one frame,
    // and the wait after it adds none.
    EXPECT_EQ(counter_->frames, 60);
    run("key W");
    run("wait 1");
    EXPECT_EQ(counter_->frames, 61);
}

TEST_F(DriverTest, OnlyAnAnnouncedErrorIsLetPass) {
    run("expect-error \"key is broken\"");
    ASSERT_EQ(run("scene Bare"), fine);
    EXPECT_EQ(run("key X"), fine);
    // This text lacks the announced words, so the wait during which it is thrown has to fail.
    counter_->callAfter("fail", 0.5f, [] { throw Error("something else"); });
    EXPECT_THAT(run("wait 1"), HasSubstr("something else"));
}

TEST_F(DriverTest, LeadingSetsComeFirstAndARestartKeepsTheProfile) {
    // Comes before any scene, and the builder must already see the 7.
    run("set coins int 7");
    ASSERT_EQ(run("scene Bare"), fine);
    EXPECT_EQ(coinsAtStart_, 7);
    EXPECT_EQ(run("restart 1970-01-02"), fine);
    EXPECT_EQ(preferences().getInt("coins"), 7);
    // The second of January 1970 begins one day after the epoch.
    EXPECT_EQ(calendar().now(), secondsPerDay);
}

TEST_F(DriverTest, TheLabelCheckNamesWhatIsUntranslatedClippedOrOverlapped) {
    ASSERT_EQ(run("scene Bare"), fine);
    const auto addLabel = [&](const char* text, float width) -> Object& {
        Object& made =
            addWidget(*canvas_, "Text", Placement::at(anchor::centre, {width, 40})).object();
        made.add<Label>(text);
        return made;
    };
    addLabel("Start", 400);
    EXPECT_EQ(run("check-labels"), fine);

    // At a width of 60 the English word fits and the German one does not. Both labels are centred,
    // so this one also lies over "Start".
    Object& narrow = addLabel("Skip", 60);
    const std::string faults = run("check-labels");
    EXPECT_THAT(faults, HasSubstr("German: \"Überspringen\" (Canvas/Text) is clipped"));
    EXPECT_THAT(faults, HasSubstr("English: \"Skip\" (Canvas/Text) overlaps \"Start\""));
    EXPECT_THAT(faults, Not(HasSubstr("\"Skip\" (Canvas/Text) is clipped")));

    narrow.require<Label>().setText("No such text");
    EXPECT_THAT(run("check-labels"), HasSubstr("no translation of \"No such text\""));
    // Starting the watch succeeds even with a faulty label on show; the fault stops the next line
    // that lets frames pass.
    EXPECT_EQ(run("watch-texts"), fine);
    EXPECT_THAT(run("wait 0.1"), HasSubstr("no translation of \"No such text\""));
}

}  // namespace
}  // namespace drive

/*
 * Tries the screen kit through what a player would see: each test builds widgets or posts notices,
 * lets frames run, then reads the visible labels or screen rectangles. A change must be followed
 * by frames before it is looked for on the screen.
 */
#include "content/screens/kit/fit_to_text.h"
#include "content/screens/kit/readouts.h"
#include "content/screens/kit/toasts.h"
#include "engine/platform/data_folder.h"
#include "engine/platform/notices.h"
#include "engine/render/image.h"
#include "engine/ui/inspection.h"
#include "support/engine_test.h"

namespace {

using namespace engine;
using namespace content;
using Kit = EngineTest;

std::string onlyText() {
    const std::vector<VisibleLabel> labels = visibleLabels();
    EXPECT_EQ(labels.size(), 1u);
    // A label that is cut off would still report its full text, so clipping is checked apart.
    EXPECT_FALSE(labels.at(0).clipped);
    return labels.at(0).text;
}

TEST_F(Kit, ANumberCountsForThePlayerWhileTheRulesReadItsTrueValue) {
    Label& cash = kit::countingNumber(kit::canvas(scene().create("Canvas")), "Cash", {});
    cash.setNumber(100);
    runFrames();
    EXPECT_EQ(onlyText(), "100");

    // With game time stopped, the count can finish only if it runs on real time.
    gameTime().setScale(0);
    cash.setNumber(900);
    runFrames(3);
    EXPECT_EQ(cash.text(), "900");
    // Within 399 of 500 means 101 to 899, so the shown number has left 100 but not yet arrived at
    // 900.
    EXPECT_NEAR(std::stoi(onlyText()), 500, 399);
    runSeconds(1);
    EXPECT_EQ(onlyText(), "900");
}

TEST_F(Kit, NoticesShowOneAtATimeAndLetTouchesThrough) {
    kit::showToasts();
    notices().post("First");
    notices().post("Second");
    runSeconds(1);
    EXPECT_EQ(onlyText(), "First");
    // No control lies under the notice, so a touch there is not taken by it.
    EXPECT_EQ(controlAt(visibleLabels().at(0).area.centre()), nullptr);
    runSeconds(4);
    EXPECT_EQ(onlyText(), "Second");
}

TEST_F(Kit, APlatedLabelGrowsAwayFromItsPinnedSideAndVanishesWithItsText) {
    const Placement pinnedRight{anchor::right, anchor::right, anchor::right, {}, {}};
    Label& words = kit::platedLabel(kit::canvas(scene().create("Canvas")), "Plate", "Go",
                                    pinnedRight, theme::text::hud, 700);
    const Widget& plate = kit::widgetOf(*words.object().parent());
    runFrames();
    const Rect fitted = plate.screenRect();

    words.setText("Mission 1 · Level 1");
    runFrames();
    const Rect longer = plate.screenRect();
    EXPECT_GT(longer.size().x, fitted.size().x);
    // The right edge stays put, so all the growth went to the left.
    EXPECT_FLOAT_EQ(longer.max.x, fitted.max.x);
    EXPECT_EQ(onlyText(), "Mission 1 · Level 1");

    words.setText("");
    runFrames();
    EXPECT_TRUE(plate.screenRect().empty());
}

TEST_F(Kit, EveryIconDrawsSomething) {
    const std::vector<std::string> names = dataFolder().list("icons", ".svg");
    ASSERT_FALSE(names.empty());
    for (const std::string& name : names) {
        const std::string path = "icons/" + name + ".svg";
        const Image image = Image::fromSvg(dataFolder().read(path), 32, 32, path);
        // One nearly opaque pixel among the 32 by 32 is enough; a blank drawing has none.
        EXPECT_TRUE(std::any_of(image.data(), image.data() + 32 * 32, [](Pixel pixel) {
            return pixel.a > 200;
        })) << name;
    }
}

}  // namespace

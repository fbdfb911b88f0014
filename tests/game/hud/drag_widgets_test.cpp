/*
 * Drags the aiming pad and the token of the workbench scene with made-up touches and checks the
 * angles and the icon that result. The resources and the scene have to be defined before the scene
 * is loaded, and a few frames pass before a test searches it. A drag leaves the finger down, so
 * the test itself must post the ended touch at the point that drag returns.
 */
#include "game/hud/drag_widgets.h"

#include "content/catalogue.h"
#include "content/scenes/older/older_scenes.h"
#include "engine/input/input.h"
#include "engine/scene/scene_library.h"
#include "engine/ui/label.h"
#include "engine/ui/widget.h"
#include "game/core/scene_names.h"
#include "support/game_test.h"

using namespace engine;
using namespace game;

namespace {

class DragWidgets : public GameTest {
protected:
    DragWidgets() {
        content::defineResources();
        content::defineWorkbench();
        scenes().load(sceneName::workbench);
        runFrames(3);
    }

    /// Moves a finger `by` that many pixels from the middle of `widget`, and returns where it is.
    Vec2 drag(const Component& widget, Vec2 by) {
        const Vec2 from = widget.object().require<Widget>().screenRect().centre();
        touch(TouchPhase::began, from);
        // The way is covered in two moves, so the widget sees a finger travelling and not a single
        // jump.
        touch(TouchPhase::moved, from + by / 2.0f);
        touch(TouchPhase::moved, from + by);
        return from + by;
    }

    void touch(TouchPhase phase, Vec2 at) {
        input().post(TouchEvent{0, phase, at});
        // A frame after every event lets the widgets answer one phase before the next arrives.
        runFrames();
    }
};

TEST_F(DragWidgets, ThePadTurnsItsAnglesWithinTheirLimitsAndTheTokenLeavesItsIcon) {
    auto& pad = *scene().find<AimControllerCanvas>();
    pad.sensitivity = 30;
    pad.maximumX = 300;
    pad.minimumY = -5;
    touch(TouchPhase::ended, drag(pad, {60, -30}));
    EXPECT_GT(pad.rotationX, 20);
    // The drag would turn the pad further, but the angle stops at the minimum of -5 set above.
    EXPECT_EQ(pad.rotationY, -5);

    const auto& token = *scene().find<DragHandeler>();
    const Vec2 end = drag(token, {60, 40});
    // The finger is still down here, which is why the token reports a drag in progress.
    EXPECT_EQ(token.Draging->text(), "True");
    touch(TouchPhase::ended, end);
    EXPECT_TRUE(isNear(scene().findByName("icon")->position(), {end, 0}, 1));
}

}  // namespace

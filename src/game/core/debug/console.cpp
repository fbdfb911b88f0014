/*
 * Gathers log entries while enabled, and draws them as a scrolling list over the top three
 * quarters of the screen when switched on. The receiver made in onEnable feeds HandleLog, so
 * entries pile up even while the list is hidden, and it is dropped in onDisable. The frame-rate
 * line is drawn either way, after the list.
 */
#include "game/core/debug/console.h"

#include "engine/input/input.h"
#include "engine/render/screen.h"
#include "engine/scene/scene.h"
#include "game/core/utils1.h"

namespace game {

using namespace engine;

namespace {

constexpr float margin = 10;      // Pixels.
constexpr float lineHeight = 12;  // Pixels.

}  // namespace

void Console::HandleLog(std::string message, std::string stackTrace, LogLevel type) {
    messages.push_back({std::move(message), std::move(stackTrace), type});
}

void Console::onCreate() {
    // The colour is baked into the texture here, so a later change of backGroundColor does not
    // show.
    backGroundTexture = Utils1::CreateTexture1x1(backGroundColor);
}

void Console::onEnable() {
    // The receiver passes on only a level and a text, so these entries have an empty stack trace.
    receiver_.emplace(
        [this](LogLevel level, std::string_view text) { HandleLog(std::string(text), {}, level); });
}

void Console::onStart() {
    Utils1::CLog("", "Debug", "green");
    // Goes over a copy of the roots, since a handler may add or remove some during the broadcast.
    for (Object* root : std::vector(scene().roots())) root->broadcast("OnConsoleStart");
    fpsCalculator.FPS_Start();
}

void Console::onFrame() {
    fpsCalculator.FPS_Update();
    if (input().devKeyWentDown(toggleKey)) showUI_Console = !showUI_Console;
}

void Console::onImmediate(Immediate& gui) {
    if (showUI_Console) drawLog(gui);
    gui.verbatim({margin, screen().size().y - 65, 300, 20}, fpsCalculator.output, textStyle);
}

void Console::drawLog(Immediate& gui) {
    const Vec2 size = screen().size() * Vec2{1, 0.75f};
    gui.picture({0, 0, size.x, size.y}, {.texture = backGroundTexture});

    const Area view{margin, margin, size.x - margin, size.y - margin};
    const float contentHeight = lineHeight * static_cast<float>(messages.size()) + margin;
    scrollPosition =
        gui.beginScrollView(view, scrollPosition, {margin, margin, view.width, contentHeight});
    for (std::size_t i = 0; i < messages.size(); ++i) {
        const float top = lineHeight * static_cast<float>(i);
        // Skips lines wholly outside the view, so a long log costs little to draw. Scrolled to 120
        // in a view 240 high, it draws entries 9 to 30.
        if (top + lineHeight < scrollPosition || top > scrollPosition + view.height) continue;
        gui.verbatim({margin, margin + top, view.width, lineHeight}, messages[i].message,
                     textStyle);
    }
    gui.endScrollView();
}

}  // namespace game

#pragma once

#include <optional>
#include <vector>

#include "engine/input/key.h"
#include "engine/platform/log.h"
#include "engine/ui/immediate.h"
#include "game/core/debug/frame_rate.h"

namespace game {

/// A developer's view of the log, with a frame-rate line. It keeps every entry that it hears.
class Console : public engine::Component, public engine::ImmediateListener {
public:
    struct ConsoleMessage {
        std::string message;
        std::string stackTrace;
        engine::LogLevel type;
    };

    FPS_Calculator fpsCalculator;
    engine::Key toggleKey = engine::Key::backquote;  ///< Heard only with the developer's keys on.
    engine::TextStyle textStyle;                     ///< Lines are 12 pixels apart.
    engine::Color backGroundColor;

    void HandleLog(std::string message, std::string stackTrace, engine::LogLevel type);

    void onCreate() override;
    void onEnable() override;
    void onStart() override;
    void onFrame() override;
    void onImmediate(engine::Immediate& gui) override;
    void onDisable() override { receiver_.reset(); }

private:
    void drawLog(engine::Immediate& gui);

    std::vector<ConsoleMessage> messages;
    std::optional<engine::LogReceiver> receiver_;
    std::shared_ptr<const engine::Texture> backGroundTexture;
    float scrollPosition = 0;  ///< Pixels down.
    bool showUI_Console = false;
};

}  // namespace game

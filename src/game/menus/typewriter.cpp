/*
 * Reveals a label's text one character at a time, in a routine begun afresh at each enable; an
 * empty `revealed` means no limit.
 */
#include "game/menus/typewriter.h"

#include "engine/scene/object.h"
#include "engine/ui/label.h"
#include "game/core/sound_controller.h"

namespace game {

using namespace engine;

void typewriter::onEnable() {
    txt = object().require<Label>();
    txt->revealed = 0;
    start(PlayText());
}

void typewriter::onDisable() {
    if (shouldStoreLocal && txt) txt->revealed.reset();
}

Routine typewriter::PlayText() {
    co_await seconds(delay);
    for (std::size_t typed = 1; typed <= txt->characterCount(); ++typed) {
        txt->revealed = typed;
        if (playSound && hub().soundController) hub().soundController->PlayTypeWriterSound();
        co_await seconds(0.05f);
    }
    // Lifts the limit, or a longer text set later would be cut at the old length.
    txt->revealed.reset();
}

}  // namespace game

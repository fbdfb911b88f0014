#include "game/menus/typewriter.h"

#include "engine/scene/object.h"
#include "engine/ui/label.h"
#include "game/core/sound_controller.h"

namespace game {

using namespace engine;

void typewriter::onEnable() {
    txt_ = object().require<Label>();
    txt_->revealed = 0;
    start(PlayText());
}

void typewriter::onDisable() {
    if (shouldStoreLocal && txt_) txt_->revealed.reset();
}

Routine typewriter::PlayText() {
    co_await seconds(delay);
    for (std::size_t typed = 1; typed <= txt_->characterCount(); ++typed) {
        txt_->revealed = typed;
        if (playSound && hub().soundController) hub().soundController->PlayTypeWriterSound();
        co_await seconds(0.05f);
    }
    txt_->revealed.reset();
}

}  // namespace game

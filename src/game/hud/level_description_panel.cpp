/*
 * Plays the briefing's entrance and carries the look sensitivity between the slider and its store.
 * One sequence brings in the bar, the number and the prompt, and the bar's arrival starts a second
 * tween beside it. Moving the slider only stores the value; closing the panel applies it.
 */
#include "game/hud/level_description_panel.h"

#include "engine/ui/label.h"
#include "engine/ui/slider.h"
#include "engine/ui/widget.h"
#include "engine/ui/widget_tweens.h"
#include "game/core/game_controller.h"
#include "game/core/look_sensitivity.h"

namespace game {

using namespace engine;

void LevelDescriptionPanel::setDescription(Phrase text) {
    descriptionText->setText(std::move(text));
    levelHeading->setNumber(hub().SelectedLevel);
}

void LevelDescriptionPanel::sensitivityChanged() {
    storeSensitivityFromSlider(sensitivity->value());
}

void LevelDescriptionPanel::onStart() {
    sensitivity->setValue(sensitivityOnSlider());
    const Tween drop = slideToY(*topBar, -125, 0.8f, Ease::outBounce);
    // The prompt sets out after 0.8, 0.6 and 1.2 s, 2.6 s in all.
    startTween(object(), sequence({drop.onComplete([this] { onTopBarArrived(); }),
                                   slideToX(*levelNumber, 0, 0.6f), tweenPause(1.2f),
                                   slideToX(*tapToContinue, 350, 0.7f)}));
}

void LevelDescriptionPanel::onDisable() {
    applyStoredSensitivity();
}

void LevelDescriptionPanel::showDetails(bool show) {
    descriptionText->object().setActive(show);
    levelNumberScale->object().setActive(show);
}

void LevelDescriptionPanel::onTopBarArrived() {
    showDetails(true);
    // The number is only now starting to slide, so its x cannot be used; its y does not change on
    // the way.
    const Vec2 besideNumber{65, levelNumber->anchoredPosition().y};
    startTween(object(), tweenAnchored(*levelNumberScale, besideNumber, 0.6f).ease(Ease::linear));
}

}  // namespace game

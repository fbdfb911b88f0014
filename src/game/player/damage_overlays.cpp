#include "game/player/damage_overlays.h"

#include "engine/scene/chance.h"
#include "engine/scene/game_time.h"
#include "engine/ui/canvas.h"

namespace game {

using namespace engine;

namespace {

constexpr float flashInterval = 2.5f;  // Seconds.

/// Shows the layer, and adds `step` to its alpha every `period` seconds.
Routine fadeIn(Ref<CanvasGroup> layer, float step, float period) {
    layer->alpha = 0;
    layer->object().setActive(true);
    while (layer->alpha < 1) {
        layer->alpha = clamp01(layer->alpha + step);
        co_await seconds(period);
    }
}

}  // namespace

void PlayerDamageEffect::onStart() {
    lastShown = now() - 2;
}

// The fade ends with the object, and would otherwise stay on the screen when that comes back.
void PlayerDamageEffect::onDisable() {
    if (!cg.empty() && cg[variant_]) cg[variant_]->alpha = 0;
}

void PlayerDamageEffect::Showeffect() {
    if (cg.empty() || now() - lastShown <= flashInterval) return;
    lastShown = now();
    cg[variant_]->object().setActive(false);
    variant_ = cosmeticChance().range(0, static_cast<int>(cg.size()));
    start(flash(cg[variant_]));
}

Routine PlayerDamageEffect::flash(Ref<CanvasGroup> variant) {
    co_await fadeIn(variant, 0.055f, 0.02f);
    co_await seconds(0.5f);
    while (variant->alpha > 0) {
        variant->alpha = clamp01(variant->alpha - 0.05f);
        co_await seconds(0.025f);
    }
}

void PlayerBloodEffect::Showeffect() {
    if (!std::exchange(shown, true)) start(fadeLayersIn());
}

Routine PlayerBloodEffect::fadeLayersIn() {
    for (const Ref<CanvasGroup>& layer : cg) {
        co_await fadeIn(layer, 0.05f, 0.01f);
        co_await seconds(0.1f);
    }
}

}  // namespace game

/*
 * Hits travel in a ring: the hull passes each one to the objective, whose signal updates the bar
 * and, once it is destroyed, breaks the hull.
 */
#include "game/world/demolition.h"

#include "game/core/tags.h"

namespace game {

using namespace engine;

void Demolition::onCreate() {
    objective_ = object().require<SpecialTaskObject>();
    fullHealth_ = hull->health = objective_->health;
    hull->damaged.connect(*this, [this](float damage) { objective_->ApplyDamage(damage); });
    objective_->damaged.connect(*this, [this] { showDamage(); });
    setWanted(true);
}

void Demolition::setWanted(bool wanted) {
    objective_->setEnabled(wanted);
    hull->object().tag = wanted ? tag::explosiveObstacles : tag::metal;
    marker->setActive(wanted);
}

void Demolition::showDamage() {
    healthBar->object().setActive(true);
    healthBar->setValue(objective_->health / fullHealth_);
    if (!objective_->isDestroyed()) return;
    marker->setActive(false);
    wreck->setActive(true);
    // Changes nothing when the hull's own health ran out first, as `ShowEffect` acts once.
    hull->ShowEffect();
}

}  // namespace game

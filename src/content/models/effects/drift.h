#pragma once

#include <vector>

#include "content/models/effects/sprites.h"
#include "engine/render/effect_source.h"
#include "engine/scene/component.h"

namespace content::effects {

/// A few puffs that follow one another along an arc for ever: a torch's flame, a chimney's smoke.
/// It is worked out from the time alone, so it is under way from the first frame, and costs
/// nothing but its quads.
class Drift : public engine::Component, public engine::EffectSource {
public:
    struct Look {
        engine::Material material;
        Sprite sprite = Sprite::puff;
        int puffs = 5;
        float seconds = 1;  ///< From end to end.
        engine::Vec3 rise;  ///< Metres that a puff covers at an even pace, in its object's axes.
        engine::Vec3 bend;  ///< Metres more, covered ever faster.
        float scatter = 0;  ///< Metres by which it may have strayed at the end.
        std::vector<float> sizes;           ///< Metres across, spread evenly along the way.
        std::vector<engine::Color> colors;  ///< Likewise.
    };

    explicit Drift(Look look) : look_(std::move(look)) {}
    void addEffects(engine::EffectBatch& batch) const override;

private:
    Look look_;
};

Drift::Look flicker(float height);
/// The smoke of a flare, leaning along x.
Drift::Look plume();
/// Foam that goes over a lip along z, and lands `drop` below it and `reach` ahead.
Drift::Look cascade(float drop, float reach, float size);

}  // namespace content::effects

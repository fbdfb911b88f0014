/*
 * Draws smoke, flames and spray as a fixed number of puffs that are worked out from the clock in
 * each frame, with no state kept per puff. A puff's age from 0 to 1 gives its place, size and
 * colour, and at 1 it starts anew. The functions at the end supply looks for `Drift`.
 */
#include "content/models/effects/drift.h"

#include <algorithm>
#include <cmath>

#include "content/models/palette.h"
#include "engine/scene/game_time.h"
#include "engine/scene/object.h"

namespace content::effects {

using namespace engine;

namespace {

/// The value at `share` of the way along evenly spread stops.
template <class Value>
Value along(const std::vector<Value>& stops, float share) {
    // With four stops, a share of 0.5 gives place 1.5, halfway between the second and the third.
    // The clamp below serves a share of 1, which has no next stop.
    const float place = share * static_cast<float>(stops.size() - 1);
    const auto index = static_cast<std::size_t>(place);
    return lerp(stops[index], stops[std::min(index + 1, stops.size() - 1)], repeat(place, 1));
}

}  // namespace

void Drift::addEffects(EffectBatch& batch) const {
    constexpr float goldenAngle = 137.5f;  // Successive puffs stray to well spread sides.
    // `born` counts births: its whole part numbers the youngest puff, its fraction is the progress
    // to the next.
    const Pose pose = object().worldPose();
    // Its place sets its phase, so that neighbours do not keep step.
    const float born = now() / look_.seconds * look_.puffs + length(pose.position);

    // Oldest first, so that younger puffs are added after them.
    for (int i = look_.puffs - 1; i >= 0; --i) {
        const float age = (repeat(born, 1) + i) / look_.puffs;
        // `floor(born) - i` is the puff's own number. When a birth raises `i` by one for a living
        // puff, the floor rises too, so its angle does not jump.
        const float angle = repeat((std::floor(born) - i) * goldenAngle, 360);
        const Vec3 stray = aroundAxis(axis::up, angle) * axis::right * look_.scatter;
        // The path starts at the origin and ends at rise plus stray plus bend; bend grows with the
        // square of age, like gravity or wind.
        const Vec3 centre = pose.toWorld((look_.rise + stray + look_.bend * age) * age);

        const Quat facing = batch.eye().rotation * aroundAxis(axis::forward, angle + 50 * age);
        const float half = along(look_.sizes, age) * pose.scale.x / 2;
        const Vec3 right = facing * axis::right * half, up = facing * axis::up * half;
        Color color = along(look_.colors, age);
        // Fades a puff out as the eye nears it, so that none fills the view: with a `half` of 1,
        // from 4 metres down to 1.
        color.a *= smoothStep(half, 4 * half, distance(centre, batch.eye().position));
        batch.addSprite(look_.material, regionOf(look_.sprite), centre, right, up, color);
    }
}

// Lifetime grows with the root of the height: 0.55 s at 1 metre, 1.1 s at 4.
Drift::Look flicker(float height) {
    return {.material = radiance(),
            .sprite = Sprite::flame,
            .puffs = 6,
            .seconds = 0.55f * std::sqrt(height),
            .rise = axis::up * (0.75f * height),
            .bend = Vec3{0.08f, 0.35f, 0} * height,
            .scatter = 0.12f * height,
            .sizes = {0.3f * height, 0.62f * height, 0.4f * height, 0.08f * height},
            .colors = {Color{}, palette::lamp, palette::hazardYellow, palette::dangerOrange}};
}

// Both ends are transparent, so that puffs neither pop up nor vanish.
Drift::Look plume() {
    const Color thick = palette::gunMetal, thin = palette::concrete;
    return {.material = matter(),
            .puffs = 12,
            .seconds = 11,
            .rise = {9, 20, 0},
            .bend = {13, -9, 0},
            .scatter = 1.5f,
            .sizes = {2, 6, 8, 9},
            .colors = {
                thick.withAlpha(0), thick.withAlpha(0.85f), lerp(thick, thin, 0.3f).withAlpha(0.7f),
                lerp(thick, thin, 0.6f).withAlpha(0.5f), thin.withAlpha(0.3f), thin.withAlpha(0)}};
}

// Rise and bend add up to exactly `drop` downwards: 0.15 up less 1.15 down.
Drift::Look cascade(float drop, float reach, float size) {
    const Color foam = lerp(palette::paleTeal, Color{}, 0.7f);
    return {.material = radiance(),  // Lit like level ground, it would be grey against the fall.
            .puffs = 9,
            .seconds = 0.6f * std::sqrt(drop),
            .rise = {0, 0.15f * drop, reach},
            .bend = {0, -1.15f * drop, 0},
            .scatter = 0.4f * size,
            .sizes = {0.2f * size, 0.4f * size, 0.9f * size},
            .colors = {foam.withAlpha(0), foam.withAlpha(0.7f), foam.withAlpha(0.8f),
                       foam.withAlpha(0.8f), foam.withAlpha(0.5f)}};
}

}  // namespace content::effects

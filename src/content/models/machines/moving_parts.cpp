/*
 * Animates machines from the distance that their objects really covered since the last
 * measurement, so that game code need not report a speed to Suspension, RunningGear or
 * EngineNoise. These three note where they are in onStart and renew it as they measure. Spinner
 * alone turns at a fixed rate. Poses are read in onLateFrame, after the frame's movement.
 */
#include "content/models/machines/moving_parts.h"

#include <algorithm>
#include <utility>

#include "engine/scene/chance.h"
#include "engine/scene/game_time.h"
#include "game/core/constants.h"

namespace content::machines {

using namespace engine;

namespace {

/// Metres a second since `last`, which is brought up to date. Being placed is not a journey.
float speedSince(Vec3& last, Vec3 position) {
    // Anything faster counts as a jump: 0.5 m in a frame of 0.02 s would be 25 m/s, and gives 0.
    // Callers must first rule out a deltaTime of zero.
    constexpr float fastest = 20;
    const float speed = distance(std::exchange(last, position), position) / deltaTime();
    return speed > fastest ? 0 : speed;
}

}  // namespace

void Spinner::onFrame() {
    object().rotate(rate * deltaTime());
}

void RunningGear::onLateFrame() {
    constexpr float halfGauge = 1.3f;
    const Pose pose = object().worldPose();
    // Turning on the spot counts too: 90 degrees at 1.3 m from the middle is about 2.04 m of
    // track.
    const float step = distance(pose.position, last_.position) +
                       toRadians(angleBetween(pose.rotation, last_.rotation)) * halfGauge;
    last_ = pose;

    for (const Axle& axle : axles) axle.object->rotate({toDegrees(step / axle.radius), 0, 0});
    if (!track) return;
    travelled_ = repeat(travelled_ + step, trackPitch);
    // With four phases and a pitch of 0.4 m, 0.25 m gives 2.5 and so phase 2. The modulo catches a
    // quotient that rounds up to the full pitch. Once `track` is set, `trackPhases` must not be
    // empty.
    const auto phase = static_cast<std::size_t>(travelled_ / trackPitch * trackPhases.size());
    track->mesh = trackPhases[phase % trackPhases.size()];
}

void Suspension::onStart() {
    rest_ = object().localPosition();
    last_ = object().parent()->position();
    // A random start in the noise keeps machines from rocking in step.
    phase_ = cosmeticChance().range(0.0f, 50.0f);
}

void Suspension::onLateFrame() {
    if (deltaTime() <= 0) return;
    const Object& carrier = *object().parent();
    speed_ = lerp(speed_, speedSince(last_, carrier.position()), 2 * deltaTime());
    phase_ += tempo * deltaTime();
    const auto swing = [&](float channel) { return 2 * perlinNoise(phase_, channel) - 1; };

    // A world rotation made from the level heading drops the parent's pitch but keeps its yaw.
    const Quat heading = lookRotation(flattened(carrier.forward()));
    object().setRotation(heading *
                         euler(lean * speed_ + sway * swing(0.5f), 0, sway * swing(3.5f)));
    object().setLocalPosition(rest_ + axis::up * heave * swing(7.5f));
}

void EngineNoise::onFrame() {
    source->mute = deltaTime() <= 0 || !game::Constants::isSoundOn();
    if (deltaTime() <= 0) return;
    source->pitch =
        lerp(source->pitch, 0.9f + revving * speedSince(last_, position()), deltaTime());
}

EngineNoise& addEngineNoise(Object& root, AudioClip clip, Heard heard) {
    AudioSource& source = root.add<AudioSource>();
    source.clip = std::move(clip);
    // Muted until the first onFrame finds time running and sound on.
    source.loop = source.playOnEnable = source.mute = true;
    source.spatial = heard == Heard::fromItsPlace;
    source.volume = source.spatial ? 0.8f : 0.35f;
    source.minDistance = 12;
    EngineNoise& noise = root.add<EngineNoise>();
    noise.source = source;
    return noise;
}

}  // namespace content::machines

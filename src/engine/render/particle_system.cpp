/*
 * Moves short-lived particles on game time and turns them into sprites for the effect batch.
 * Playing only raises flags; the late frame does the work. Particles are kept in the frame that
 * `space` gives, the world or the object's own pose when attached, so emission, motion and drawing
 * must agree on it.
 */
#include "engine/render/particle_system.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/physics.h"
#include "engine/scene/chance.h"
#include "engine/scene/game_time.h"
#include "engine/scene/object.h"

namespace engine {
namespace {

constexpr float streakFullSizeFrom = 4;  // Metres.

float draw(Spread spread) {
    return cosmeticChance().range(spread.low, spread.high);
}

/// Uniform over the cap of `degrees` round the z axis.
Vec3 directionInCone(float degrees) {
    // Equal slices of a sphere along its axis have equal area, so an even draw of z is even over
    // the cap. At 90 degrees z runs from 0 to 1, half the sphere.
    const float z = draw({std::cos(toRadians(degrees)), 1});
    const float angle = draw({0, 2 * pi});
    const float across = std::sqrt(std::max(0.0f, 1 - z * z));
    return {across * std::cos(angle), across * std::sin(angle), z};
}

// Needs at least one colour and a `life` from 0 to 1. With three colours, 0.75 gives place 1.5,
// halfway from the second to the third; at 1 the next index is held to the last.
Color colorAt(const std::vector<Color>& colors, float life) {
    const float place = life * static_cast<float>(colors.size() - 1);
    const auto index = static_cast<std::size_t>(place);
    return lerp(colors[index], colors[std::min(index + 1, colors.size() - 1)],
                place - static_cast<float>(index));
}

}  // namespace

void ParticleSystem::play() {
    for (ParticleSystem* system : object().getAllInChildren<ParticleSystem>()) system->restart();
}

void ParticleSystem::stop() {
    for (ParticleSystem* system : object().getAllInChildren<ParticleSystem>()) {
        // A burst still waiting is dropped too, since `emitDue` runs only while this is set.
        system->playing_ = false;
    }
}

bool ParticleSystem::isAlive() const {
    const auto busy = [](const ParticleSystem* system) {
        return system->playing_ || !system->particles_.empty();
    };
    return busy(this) || std::ranges::any_of(object().getAllInChildren<ParticleSystem>(), busy);
}

void ParticleSystem::emit(int count) {
    const Pose origin = style.attached ? Pose{} : object().worldPose();
    for (int i = 0; i < count; ++i) {
        particles_.push_back({
            .position = origin.position + cosmeticChance().insideUnitSphere() * style.radius,
            .velocity = origin.rotation * directionInCone(style.cone),
            .size = draw(style.size),
            .roll = draw({0, 360}),
            .spin = draw({-style.spin, style.spin}),
            .lifetime = draw(style.lifetime),
        });
        particles_.back().velocity *= draw(style.speed);
    }
}

void ParticleSystem::onEnable() {
    if (playOnEnable) restart();
}

void ParticleSystem::onDisable() {
    particles_.clear();
    playing_ = false;
}

void ParticleSystem::restart() {
    // The burst waits for the end of the frame: a pooled effect is often placed after it wakes.
    playing_ = burstDue_ = true;
    played_ = owed_ = 0;
}

void ParticleSystem::onLateFrame() {
    // Before emitting, so that a new particle is first drawn where it was born, at age 0.
    if (!particles_.empty()) advance(deltaTime());
    if (playing_) emitDue(deltaTime());
}

void ParticleSystem::emitDue(float seconds) {
    if (std::exchange(burstDue_, false)) emit(style.burst);
    owed_ += style.rate * seconds;
    // At 50 a second and frames of 0.016 s, 0.8 is owed and none comes out; the next frame makes
    // 1.6, so one does and 0.6 is carried on.
    const int due = static_cast<int>(owed_);
    owed_ -= static_cast<float>(due);
    emit(due);
    played_ += seconds;
    // Tested after emitting, so a system with a duration of 0 still gives its burst once.
    playing_ = style.loops || played_ < style.duration;
}

void ParticleSystem::advance(float seconds) {
    // Exponential, so that drag does not depend on the frame rate: two steps of half the time
    // multiply to the same share.
    const float kept = std::exp(-style.drag * seconds);
    const Vec3 gained = inverted(space().rotation) * style.acceleration * seconds;
    std::vector<Object*> struck;

    for (Particle& particle : particles_) {
        particle.age += seconds;
        particle.velocity = particle.velocity * kept + gained;
        const Vec3 move = particle.velocity * seconds;
        // The ray is cast in the world, so attached particles, whose positions are local, take no
        // part; a zero move has no direction.
        if (style.collidesWith && !style.attached && move != Vec3{}) {
            const auto hit =
                physics().raycast(particle.position, move, length(move), *style.collidesWith);
            if (hit) {
                particle.age = particle.lifetime;
                if (!std::ranges::count(struck, &hit->object())) struck.push_back(&hit->object());
            }
        }
        particle.position += move;
    }
    std::erase_if(particles_, [](const Particle& one) { return one.age >= one.lifetime; });

    // Told only after the loop, since a listener may emit or disable the system, which changes
    // `particles_`.
    for (Object* other : struck) {
        object().notify<ParticleListener>(
            [=](ParticleListener& listener) { listener.OnParticleCollision(*other); });
    }
}

Pose ParticleSystem::space() const {
    return style.attached ? Pose{position(), rotation()} : Pose{};
}

void ParticleSystem::addEffects(EffectBatch& batch) const {
    const Pose frame = space();
    const Quat plane = style.facing == Facing::flat ? rotation() : batch.eye().rotation;

    for (const Particle& particle : particles_) {
        const float life = particle.age / particle.lifetime;
        const float remaining = 1 - life;
        // Starts at its own size and ends at `growth` times it, changing fastest at first: with a
        // growth of 3, half its life gives 3 - 2 * 0.125 = 2.75 times.
        const float half =
            0.5f * particle.size * lerp(style.growth, 1.0f, remaining * remaining * remaining);
        const Vec3 centre = frame.toWorld(particle.position);
        Color color = colorAt(style.colors, life);
        if (style.facing != Facing::flat) {
            // One that would fill the view thins out: it blinds the player, and is slow to draw.
            color.a *= smoothStep(0.6f * half, 2.8f * half, distance(centre, batch.eye().position));
            if (color.a <= 0) continue;
        }

        if (style.facing == Facing::motion) {
            const Vec3 velocity = frame.rotation * particle.velocity;
            const Vec3 fromEye = centre - batch.eye().position;
            // A spark that flies past the eye grows no larger than it looks from a few steps away.
            const float scale = std::min(length(fromEye) / streakFullSizeFrom, 1.0f);
            // Square to both the flight and the line of sight, so the streak turns its broad side
            // to the eye.
            const Vec3 across = normalized(cross(velocity, fromEye)) * half;
            const Vec3 along = velocity * (0.5f * style.streak) + normalized(velocity) * half;
            batch.addSprite(style.material, style.sprite, centre, across * scale, along * scale,
                            color);
        } else {
            const Quat turn =
                plane * aroundAxis(axis::forward, particle.roll + particle.spin * particle.age);
            batch.addSprite(style.material, style.sprite, centre, turn * axis::right * half,
                            turn * axis::up * half, color);
        }
    }
}

}  // namespace engine

/*
 * Plays an enemy machine's end in one or two stages. The "DiedAtBase" message runs blowUp, which
 * hides the body at once or, if wreckTime is above zero, has burn char it and book burnOut for the
 * last blast.
 */
#include "content/templates/machines/machine_damage.h"

#include "content/models/effects/effects.h"
#include "content/models/machines/moving_parts.h"
#include "content/models/palette.h"
#include "content/templates/weapons/ordnance.h"
#include "engine/audio/audio_source.h"

namespace content::machines {

using namespace engine;

namespace {

constexpr Color charred = palette::rust.shaded(0.75f);

/// Burning fuel on the ground, which dies down.
class Embers final : public Component {
public:
    void onStart() override { start(dieDown()); }

private:
    Routine dieDown() {
        co_await seconds(5);
        object().require<ParticleSystem>().stop();
        // The four seconds let the last particles fade, so the object goes nine seconds after its
        // start.
        destroy(object(), 4);
    }
};

void buildEmbers(Object& root) {
    effects::addFire(root, 1.5f);
    root.add<ParticleSystem>();
    root.add<Embers>();
}

}  // namespace

void DamageLook::blowUp() {
    spawn(explosionEffect(7), lockPoint->position());
    destroy(*lockPoint);
    if (wreckTime > 0) return burn();
    body->setActive(false);
}

void DamageLook::burn() {
    for (MeshRenderer* part : body->getAllInChildren<MeshRenderer>()) part->material.tint = charred;
    for (Spinner* rotor : body->getAllInChildren<Spinner>()) rotor->rate *= 0.25f;
    // A machine that burns needs a Suspension on its body and an AudioSource beside this
    // component.
    body->require<Suspension>().setEnabled(false);
    object().require<AudioSource>().stop();
    spawn({"Blaze", [](Object& root) { effects::addFire(root, 2.2f); }}, *body)
        .setPosition(lockPoint->position());
    // With a wreckTime of 6 the last blast comes at 5.85 seconds, just before the time is up.
    callAfter("burnOut", wreckTime - 0.15f, &DamageLook::burnOut);
}

void DamageLook::burnOut() {
    spawn(explosionEffect(7), body->position() + axis::up);
    spawn({"Embers", buildEmbers}, body->position());
}

}  // namespace content::machines

#pragma once

#include "engine/physics/contact.h"
#include "engine/scene/object.h"
#include "engine/scene/template.h"

namespace game {

/// The pulser's shot. It damages the first thing that it meets as a bullet would, and is gone.
class PulseBolt final : public engine::Component, public engine::ContactListener {
public:
    float damage = 60;
    float lifetime = 2;       ///< Seconds.
    engine::Template impact;  ///< With its y axis along the surface's normal.

    void onCreate() override { destroy(object(), lifetime); }
    void onCollisionEnter(const engine::Collision& collision) override;
};

}  // namespace game

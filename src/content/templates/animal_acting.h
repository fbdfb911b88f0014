#pragma once

#include <optional>

#include "engine/scene/object.h"

namespace game {
class AnimalController;
}

namespace content {

/// Makes an animal look like what its rules have it do. They halt an attack well short of the
/// victim, so this lunges across the gap; it also leans with the ground, grazes and flinches.
class AnimalActing final : public engine::Component {
public:
    engine::Ref<engine::Object> figure;  ///< The child that holds the bones.
    engine::Ref<engine::Object> marker;  ///< Shown for as long as the animal lives.
    float reach = 2;                     ///< Metres from its origin to a victim that it strikes.

    AnimalActing();
    void onStart() override;
    void onLateFrame() override;

private:
    /// Where the prey or the player really is, while it attacks.
    std::optional<engine::Vec3> victim() const;
    void lungeAt(engine::Vec3 victim);
    void turnFigure(engine::Vec3 heading);
    void flinch();

    engine::Ref<game::AnimalController> animal_;
    engine::Vec3 lastPosition_;
    engine::Quat facing_;  ///< The figure's; the root's own rotation jumps.
};

}  // namespace content

#pragma once

#include "game/weapons/firearm.h"

namespace game {

/// A pair of guns that fire in turn from one magazine. The first uses the fields of any firearm.
class akimboShooter final : public Firearm {
public:
    engine::Ref<engine::AudioSource> fireAudioSource2;
    std::string fireAnim2;
    engine::Ref<engine::Object> muzzle2, muzzlesmoke2, shellPos2;

    akimboShooter();

private:
    void shoot() override;

    bool fireleft = false;  ///< The second gun is next.
};

}  // namespace game

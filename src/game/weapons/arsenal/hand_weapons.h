#pragma once

#include <vector>

#include "game/weapons/held_weapon.h"

namespace game {

/// A weapon without ammunition or sights, which keeps its own numbers.
class HandWeapon : public HeldWeapon {
public:
    bool takesLoadout() const override { return false; }

protected:
    HandWeapon();

private:
    int startingReserve() const override;
};

/// A hand weapon that strikes through the firer's melee ray, for as long as the trigger is held.
class StrikingWeapon : public HandWeapon {
public:
    static constexpr float strikeDelay = 0.3f;  ///< Seconds into its clip at which a blow lands.

    std::vector<engine::AudioClip> fireSounds;
    std::vector<std::string> fireAnims;

protected:
    StrikingWeapon();
    void operate() override;
    bool handsFree() const override { return !busy(); }
    virtual const std::vector<std::string>& strikeClips() const { return fireAnims; }

private:
    engine::Routine strike();
};

class baseballbat final : public StrikingWeapon {
public:
    baseballbat() { handling.retractSpeed = 5; }
};

class flashlight final : public StrikingWeapon {
    void operate() override;
};

/// "Aim" turns it over between its grips. It is drawn in grip A, whose clips are the usual ones.
class knife final : public StrikingWeapon {
public:
    std::vector<std::string> fireAnimsB;
    std::string hideB;
    std::string switchA, switchB;  ///< Each leads into that grip.

private:
    void ready() override;
    void operate() override;
    const std::vector<std::string>& strikeClips() const override {
        return isA ? fireAnims : fireAnimsB;
    }
    const std::string& hideClip() const override { return isA ? hideAnim : hideB; }

    bool isA = true;
};

}  // namespace game

#pragma once

#include "autoplay/legs.h"
#include "autoplay/tactics.h"
#include "autoplay/targets.h"
#include "engine/math/random.h"

namespace drive {

/// Plays a level as a fair player would. It reads the scene, but acts only through input, after a
/// person's reaction time and with an aim that wanders.
class Autoplayer {
public:
    Autoplayer();

    /// Decides what to do in the next frame.
    void think();

private:
    struct Sighting {
        const Target* target;
        engine::Vec3 spot;
    };

    /// True if a panel took its attention.
    bool answerPanels();
    /// Works a control by its key.
    void tryOut(const engine::Object& widget);
    void useSupplies();
    void fight();
    /// The target that it was shooting at, while that shows, or else the one nearest its aim.
    std::optional<Sighting> chooseTarget(const std::vector<Target>& targets) const;
    void engage(const Sighting& sighting);
    void hunt(const std::vector<Target>& targets);
    engine::Vec3 lookout() const { return tactics_.seesFromBody ? body_ : eye_; }
    void swingTo(engine::Vec3 direction);
    /// Runs to the nearest ammunition crate.
    void fetchRounds();
    /// Walks to a weapon that lies close by. False if there is none, or it has given that one up.
    bool fetchWeapon();
    void runTo(engine::Vec3 goal);
    void setSights(bool raised);
    /// Where its hand has drifted to, as a turn away from where it means to aim.
    engine::Quat tremor() const;

    Hands hands_;
    Legs legs_{hands_};
    engine::Random random_;
    float tremorPhase_;

    Tactics tactics_;  ///< Of this frame, like the next three.
    engine::Vec3 eye_;
    engine::Vec3 view_;
    engine::Vec3 body_;

    engine::Ref<engine::Object> target_;
    engine::Vec3 targetWas_;  ///< In the last frame, like the next.
    engine::Vec3 bodyWas_;
    bool facesArmour_ = false;            ///< The last target that it chose was a machine.
    engine::Ref<engine::Object> pickup_;  ///< The last that it set out for.
    float givesUpPickupAt_ = 0;           ///< Game time.
    float reactsAt_ = 0;                  ///< Game time, like the next three.
    float lastSighting_ = 0;
    float nextHopAt_ = 0;
    float nextFumbleAt_ = 0;   ///< Of changing weapon, crouching and aiming: each takes a moment.
    float nextReadingAt_ = 0;  ///< Real time.
    bool learning_ = false;    ///< The tutorial was up at the last reading.
};

}  // namespace drive

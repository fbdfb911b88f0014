#pragma once

#include "game/weapons/firearm.h"

namespace game {

/// A gun whose action is worked by hand after a shot, which is when the case comes out. Its two
/// clips set its rate of fire, whatever `fireAnimSpeed` is.
class Repeater : public Firearm {
public:
    std::string pumpAnim;  ///< The stroke of the pump or the bolt.
    engine::AudioClip pumpSound;

protected:
    Repeater();

    bool pumpsWhenEmpty = false;
    float ejectShare = 1;  ///< Of `shellejectdelay`, into the stroke.

private:
    void shoot() override { start(setfire()); }
    void interrupt() override;
    bool busy() const override { return strokeDue_ || Firearm::busy(); }
    engine::Routine setfire();

    bool strokeDue_ = false;  ///< A held trigger must not slip in between the two clips.
};

/// A pump gun with a magazine.
class blaster final : public Repeater {
public:
    blaster();
};

/// A pump gun that is loaded shell by shell.
class shotgun final : public Repeater {
public:
    std::string toreloadAnim, reloadonceAnim, reloadlastAnim;
    engine::AudioClip reloadonceSound, reloadlastSound;
    engine::Ref<engine::Object> handshell;

    shotgun();

private:
    void ready() override;
    engine::Routine setreload() override;
};

/// A bolt-action rifle, which stays at the eye while it is reloaded.
class sniper final : public Repeater {
public:
    sniper();

private:
    engine::Routine setreload() override;
};

}  // namespace game

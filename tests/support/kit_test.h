#pragma once

#include "engine/input/input.h"
#include "engine/ui/label.h"
#include "game/player/all_game_controllers.h"
#include "game/player/playercontroller.h"
#include "game/weapons/firearm.h"
#include "game/weapons/raycastfire.h"
#include "game/weapons/weaponselector.h"
#include "support/level_test.h"

/// A level on the first-person rig, which the test plays through the keys.
class KitTest : public LevelTest {
protected:
    using Key = engine::Key;

    /// Starts a level, and runs until the first of `guns` is ready. None gives the player's own.
    void playWith(const std::vector<game::GunItem>& guns, std::string file = quietLevel) {
        playLevel(std::move(file));
        if (!guns.empty()) inventory().SetDefaultGuns(guns);
        runSeconds(1.6f);
    }

    static engine::Object& rig() { return *game::hub().refAllController->mainThirdPerson; }
    static game::playercontroller& body() { return rig().require<game::playercontroller>(); }
    static game::weaponselector& inventory() { return rig().require<game::weaponselector>(); }
    static game::raycastfire& firer() { return *rig().getInChildren<game::raycastfire>(); }
    template <class Weapon = game::Firearm>
    static Weapon& weapon() {
        return inventory().Weapons.at(inventory().currentWeapon)->require<Weapon>();
    }
    static std::string ammoText() { return inventory().ammotext->text(); }

    /// Moves the mouse until the view is on `point`.
    void aimAt(engine::Vec3 point) {
        for (int tries = 0; tries < 4; ++tries) {
            const engine::Vec3 now = firer().object().eulerAngles();
            const engine::Vec3 wanted =
                engine::toEuler(engine::lookRotation(point - firer().position()));
            moveMouse(10.0f * engine::Vec2{engine::deltaAngle(now.y, wanted.y),
                                           engine::deltaAngle(wanted.x, now.x)});
            runFrames();
        }
    }
    /// In counts, x right and y up.
    static void moveMouse(engine::Vec2 counts) {
        engine::input().post(engine::MouseMoveEvent{{}, counts});
    }
};

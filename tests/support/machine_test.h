#pragma once

#include "engine/input/input.h"
#include "game/enemies/machines/destruction_vehicle.h"
#include "game/enemies/machines/weapon_slots.h"
#include "game/weapons/weapon_launcher.h"
#include "support/battle_test.h"

/// A level that the test lays out itself, for vehicles, emplacements and mounted guns.
class MachineTest : public BattleTest {
protected:
    /// Keeps a location from being cleared.
    static constexpr char bystander[] = R"("soldiers": [{"spawns": [
        {"unit": "rifleman", "does": "idle", "at": [-90, -150], "damage": 0, "health": 99999}]}])";

    void SetUp() override {}

    /// One location, with the rig at the origin, looking north. `fields` end in a comma.
    static std::string levelWith(int rig, std::string_view fields = "") {
        return fmt::format(R"({{"rig": {}, "missiles": 2, "locations": [
            {{"name": "Range", "start": {{"at": [0, 0]}}, {} {}}}]}})",
                           rig, fields, bystander);
    }

    /// One wave of one vehicle, whose fields are `spawn`.
    static std::string vehicle(std::string_view spawn) {
        return fmt::format(R"("vehicles": [{{"spawns": [{{{}}}]}}],)", spawn);
    }

    static game::DestructionVehicle& theVehicle() {
        return *engine::scene().find<game::DestructionVehicle>();
    }

    /// Counts the volleys of every launcher below `root` from now on.
    void countShotsOf(engine::Object& root) {
        for (auto* launcher : root.getAllInChildren<game::WeaponLauncher>()) {
            launcher->fired.connect([this] { ++shots_; });
        }
    }
    int shotsIn(float duration) {
        shots_ = 0;
        runSeconds(duration);
        return shots_;
    }

private:
    int shots_ = 0;
};

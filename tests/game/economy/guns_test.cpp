/*
 * Checks how stored upgrade levels, the gun catalogue and its error messages behave at their
 * edges. The first test stores its values and then adds the managers itself; the others read
 * catalogues directly, one from the game's own file and one from text put together for each fault.
 */
#include <gmock/gmock.h>

#include <map>

#include "engine/platform/data_node.h"
#include "engine/platform/error.h"
#include "game/economy/gun_catalogue.h"
#include "game/economy/weapon_manager_store.h"
#include "support/game_test.h"

using namespace engine;
using namespace game;

namespace {

using Guns = EngineTest;

TEST_F(Guns, StoredLevelsAreKeptWithinTheirTables) {
    // These must be stored before addPersistentManagers, because the store takes its guns' state
    // from them.
    preferences().setInt("GunUnlocked2", 1);
    preferences().setInt("Gun1Damage", 99);
    preferences().setInt("Gun1ClipSize", -3);
    content::addPersistentManagers();
    WeaponManagerStore& store = *hub().weaponManager;
    for (int id = 0; id < 4; ++id) EXPECT_EQ(store.GetIsGunUnlocked(id), id == 0 || id == 2);

    GunModel& gun = store.GetGunModelWithId(1);
    // The stored 99 lies past the table and counts as its last level. A further upgrade has
    // nowhere to go, and leaves that last level in the preferences.
    EXPECT_EQ(gun.damage, gun.GetDamageItem().values.back());
    gun.upgradeDamage();
    EXPECT_EQ(preferences().getInt("Gun1Damage"), gun.GetDamageItem().lastLevel());

    // The stored -3 counts as level 0, so one step writes 1.
    gun.BuyUpgradeById(clipSizeUpgrade);
    EXPECT_EQ(preferences().getInt("Gun1ClipSize"), 1);
    EXPECT_GT(gun.GetClipSizeItem().roundedValue(), gun.clipSize) << "the snapshot waits";
}

TEST_F(Guns, NoStepIsSoldOfAStatThatTheGunIgnores) {
    const std::vector<GunModel> guns = readGunCatalogue(DataNode::load("guns.json"));
    ASSERT_EQ(guns.size(), 16u);
    for (const GunModel& gun : guns) {
        // Guns 0 to 2 ignore the fire rate and the others the reload time; a last level of 0 means
        // that there is no step to buy.
        const UpgradeId ignored = gun.id <= 2 ? fireRateUpgrade : reloadTimeUpgrade;
        EXPECT_EQ(gun.GetUpgradeItemById(ignored).lastLevel(), 0) << gun.name;
    }
    const int revolver = 6;
    EXPECT_LE(guns[revolver].GetUpgradeItemById(clipSizeUpgrade).values.back(), 6);
}

TEST_F(Guns, AFaultInTheCatalogueNamesItsField) {
    const struct {
        const char* stat;
        const char* value;
        const char* field;
    } cases[] = {{"ClipSize", R"({"values": [8, 6], "costs": [100]})", "ClipSize.values[1]"},
                 {"ClipSize", R"({"values": [6, 8], "costs": []})", "ClipSize.costs"},
                 {"ClipSize", "0", "ClipSize"},
                 {"Zoom", "30000", "Zoom"},
                 {"FireRate", R"({"values": [0, 1], "costs": [100]})", "FireRate.values[0]"},
                 {"ReloadTime", "-1", "ReloadTime"}};
    for (const auto& [stat, value, field] : cases) {
        std::map<std::string, std::string> stats{{"ClipSize", "12"},    {"Damage", "30"},
                                                 {"ReloadTime", "1.5"}, {"Zoom", "45"},
                                                 {"FireRate", "1"},     {"TotalBullets", "120"}};
        // One stat is replaced while the rest stay valid, so the error can come from that stat
        // alone.
        stats[stat] = value;
        std::string gun = R"({"guns": [{"id": 0, "name": "A", "price": 0)";
        for (const auto& [name, number] : stats) gun += fmt::format(R"(, "{}": {})", name, number);
        const DataNode file = DataNode::parse(gun + "}]}", "guns.json");
        EXPECT_THAT(
            [&] { readGunCatalogue(file); },
            testing::ThrowsMessage<Error>(testing::HasSubstr("guns[0]." + std::string(field))))
            << stat << ": " << value;
    }
}

}  // namespace

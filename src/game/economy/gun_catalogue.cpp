/*
 * Reads the guns of a catalogue and rejects values that the game could not use. `readGun` checks a
 * gun's fields and builds its upgrade items in the order of the `stats` table, each through
 * `readItem`. The result holds only what the file says: the purchased levels and the rounded stats
 * are filled in later by `GunModel::initializeGun`.
 */
#include "game/economy/gun_catalogue.h"

#include <array>

#include "engine/platform/data_node.h"

namespace game {

using namespace engine;

namespace {

constexpr int highestPrice = 1'000'000;

struct Stat {
    const char* name;  ///< Its field in the file, and the end of its preference key.
    bool lessIsBetter;
    float least, most;  ///< What a gun that works can have.
};

// The order must match `UpgradeId`, because a row's index becomes the item's id and its place in
// `upgradeItems`. Renaming a row changes both the field read from the file and the key of the
// player's stored level.
constexpr std::array<Stat, upgradeCount> stats{{{"ClipSize", false, 1, 1000},
                                                {"Damage", false, 0, 10'000},
                                                {"ReloadTime", true, 0.1f, 30},
                                                {"Zoom", true, 5, 90},
                                                {"FireRate", false, 0.01f, 10},
                                                {"TotalBullets", false, 0, 32'767}}};

float readValue(const DataNode& node, const Stat& stat) {
    return node.numberIn(stat.least, stat.most);
}

void readSteps(const DataNode& node, const Stat& stat, UpgradeItem& item) {
    node.allowOnly({"values", "costs"});
    for (const DataNode& entry : node["values"].items()) {
        const float value = readValue(entry, stat);
        // The first value has nothing to beat. After it each must be strictly better: a
        // `ReloadTime` of 3 may be followed by 2.5, but not by 3 again.
        const bool helps = item.values.empty() || (stat.lessIsBetter ? value < item.values.back()
                                                                     : value > item.values.back());
        if (!helps) entry.fail("a step must improve on the one before it");
        item.values.push_back(value);
    }
    for (const DataNode& entry : node["costs"].items()) {
        item.cost.push_back(entry.integerIn(1, highestPrice));
    }
    // `cost` already begins with a 0 for the gun as sold. Values 10, 15, 20 with costs 100, 200
    // give the costs 0, 100, 200, one for each level. An empty list of values fails here as well,
    // since that 0 is left over.
    if (item.cost.size() != item.values.size()) {
        node["costs"].fail("expected one for each value after the first");
    }
}

UpgradeItem readItem(const DataNode& gun, int id) {
    const Stat& stat = stats[id];
    const DataNode node = gun[stat.name];
    UpgradeItem item{.name = stat.name, .id = id, .values = {}, .cost = {0}};
    // A plain number is a stat that can't be upgraded: one value, at cost 0.
    if (node.isNumber()) {
        item.values = {readValue(node, stat)};
    } else {
        readSteps(node, stat, item);
    }
    return item;
}

GunModel readGun(const DataNode& node, int id) {
    node.allowOnly({"id", "name", "price", "ClipSize", "Damage", "ReloadTime", "Zoom", "FireRate",
                    "TotalBullets"});
    GunModel gun;
    gun.id = node["id"].integer();
    // The id is part of the preference keys and also the index in the list, so the third gun must
    // carry id 2.
    if (gun.id != id) node["id"].fail("must be the gun's place in the list, from 0");
    gun.name = node["name"].text();
    gun.weaponCost = node["price"].integerIn(0, highestPrice);
    for (int stat = 0; stat < upgradeCount; ++stat)
        gun.upgradeItems.push_back(readItem(node, stat));
    return gun;
}

}  // namespace

std::vector<GunModel> readGunCatalogue(const DataNode& file) {
    std::vector<GunModel> guns;
    for (const DataNode& node : file["guns"].items()) {
        guns.push_back(readGun(node, static_cast<int>(guns.size())));
    }
    return guns;
}

}  // namespace game

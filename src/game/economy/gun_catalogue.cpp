#include "game/economy/gun_catalogue.h"

#include <array>

#include "engine/platform/data_node.h"

namespace game {

using namespace engine;

namespace {

constexpr int highestPrice = 1'000'000;
constexpr float highestValue = 32'767;

struct Stat {
    const char* name;  ///< Its field in the file, and the end of its preference key.
    bool lessIsBetter = false;
};

constexpr std::array<Stat, upgradeCount> stats{{{"ClipSize"},
                                                {"Damage"},
                                                {"ReloadTime", true},
                                                {"Zoom", true},
                                                {"FireRate"},
                                                {"TotalBullets"}}};

void readSteps(const DataNode& node, bool lessIsBetter, UpgradeItem& item) {
    node.allowOnly({"values", "costs"});
    for (const DataNode& entry : node["values"].items()) {
        const float value = entry.numberIn(0, highestValue);
        const bool helps = item.values.empty() ||
                           (lessIsBetter ? value < item.values.back() : value > item.values.back());
        if (!helps) entry.fail("a step must improve on the one before it");
        item.values.push_back(value);
    }
    for (const DataNode& entry : node["costs"].items()) {
        item.cost.push_back(entry.integerIn(1, highestPrice));
    }
    if (item.cost.size() != item.values.size()) {
        node["costs"].fail("expected one for each value after the first");
    }
}

UpgradeItem readItem(const DataNode& gun, int id) {
    const Stat& stat = stats[id];
    const DataNode node = gun[stat.name];
    UpgradeItem item{.name = stat.name, .id = id, .values = {}, .cost = {0}};
    if (node.isNumber()) {
        item.values = {node.numberIn(0, highestValue)};
    } else {
        readSteps(node, stat.lessIsBetter, item);
    }
    return item;
}

GunModel readGun(const DataNode& node, int id) {
    node.allowOnly({"id", "name", "price", "ClipSize", "Damage", "ReloadTime", "Zoom", "FireRate",
                    "TotalBullets"});
    GunModel gun;
    gun.id = node["id"].integer();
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

#pragma once

#include "game/menus/menu_support.h"

namespace engine {
class Label;
}

namespace game {

class UpgradeItemUI;
struct GunModel;
struct UpgradeItem;

/// The gun store: one gun of the catalogue at a time, to buy or to upgrade for cash.
class WeaponsUIController : public engine::Component {
public:
    int currentGunId = 0;
    ObjectList guns;          ///< Each gun's model, in the catalogue's order.
    ObjectList selectedItem;  ///< The highlight of each gun's tile.
    ObjectList lockMarks;     ///< Shown on the tile of each gun that is not owned.
    engine::Ref<engine::Object> purchaseBtn;
    engine::Ref<engine::Label> purchaseCost;
    engine::Ref<engine::Label> GunName;
    std::vector<engine::Ref<UpgradeItemUI>> upgradeItemsArray;  ///< By `UpgradeId`.

    void RightClicked() { browse(1); }
    void LeftClicked() { browse(-1); }
    void GunClicked(int id);
    /// Neither charges for what the player already has.
    void GunBuyClicked();
    void UpgradePressed(const UpgradeItem& item);
    void NotEnoughCoins() { showNotEnoughCash(object()); }

    void UpdateUIDetails();
    void setSelectedItem() { showOnly(selectedItem, currentGunId); }
    bool checkIsGunUnlocked() const;

    void onEnable() override { UpdateUIDetails(); }

private:
    void browse(int step);
    GunModel& currentGun() const;
};

}  // namespace game

#pragma once

#include <array>

#include "engine/scene/signal.h"
#include "engine/ui/sprite.h"
#include "game/menus/menu_support.h"

namespace engine {
class Label;
class Picture;
}  // namespace engine

namespace game {

class LoadingGamePlay;
class StoreManager;

/// The item store: pages of consumables and armour, at the wallet's prices. In the menus it stands
/// between the level selection and play; in a level it is an overlay of the HUD.
class StoreUIController : public engine::Component {
public:
    /// Places in `armourEquippedTextures` and `armourEquppedText`.
    enum ArmourState { owned, equipped, notOwned, armourStateCount };

    static constexpr int firstPage = 1;  ///< Every opening but the first is on this page.
    static constexpr int aside = 5;      ///< Back leads from this page to the one before it.
    static constexpr int subPage = 7;    ///< And from this one to page 0.

    ObjectList storeScreens;   ///< The pages. An id that is not used has a null entry.
    ObjectList selectedPanel;  ///< The highlight of each page's tab.
    int storeScreenId = firstPage;

    engine::Ref<engine::Label> mediPackTotalCount;
    engine::Ref<engine::Label> missilePackTotalCount;
    engine::Ref<engine::Label> airStrikePackTotalCount;
    engine::Ref<engine::Label> totalCoins;  ///< Both null where a top bar shows them.
    engine::Ref<engine::Label> totalCash;

    int mediPackIndex = 0;  ///< The pack on show.
    engine::Ref<engine::Label> mediPackSingleCost;
    engine::Ref<engine::Label> mediPackSingleValue;
    ObjectList mediItemsBig;
    ObjectList mediSelectedItem;

    int armourPackIndex = 0;  ///< The armour on show.
    engine::Ref<engine::Label> armourPackSingleCost;
    engine::Ref<engine::Label> armourSingleValue;
    ObjectList armourItemsBig;
    ObjectList armourSelectedItem;
    std::vector<engine::Ref<engine::Picture>> armourEquipBtns;  ///< A badge on each owned armour.
    engine::Ref<engine::Picture> armourEquipBtnNew;             ///< Buys or equips the one on show.
    std::array<engine::Sprite, armourStateCount> armourEquippedTextures;
    ObjectList armourEquppedText;

    engine::Ref<engine::Object> continueBtn;
    engine::Ref<engine::Object> PurchaseGun;       ///< A nudge for the rich. May be null.
    engine::Ref<LoadingGamePlay> loadingGamePlay;  ///< Null in a level.
    bool isGamePlay = false;

    engine::Signal<> closed;  ///< By its own back step.

    StoreUIController() { handle("OpenInApp", &StoreUIController::OpenInApp); }

    void MainScreenitemClicked(int id);

    void MediPackRightClicked();
    void MediPackLeftClicked();
    void MediPackClicked(int id);
    void MediPackBuyClicked();

    /// Both buy at once.
    void MissilePackClicked(int id);
    void AirStrikePackClicked(int id);

    /// The arrows go round the first three; the fourth armour is reached by its tile.
    void ArmourRightClicked();
    void ArmourPackLeftClicked();
    void ArmourPackClicked(int id);
    /// Equips the armour on show, buying it first if need be.
    void ArmourPackBuyClicked();

    void BackClicked();
    /// Starts the selected level, or in a level closes the store.
    void ContinuePressed();
    void startClicked();
    void notEnoughCoins() { showNotEnoughCash(object()); }
    /// Shows the not-enough panel. With `checkTime`, closing the store lets time run again.
    void OpenInApp(bool checkTime);

    void UpdateUI();
    void updateEventCB() { UpdateUI(); }
    void updateTotalCoinsText();

    void onEnable() override;
    void onDisable() override;

private:
    void SetInitialValues();
    void showPage(int id);
    void showMediPack();
    void showArmour();
    ArmourState stateOfArmour(int id) const;
    void close();

    int previousScreenId = firstPage;
    bool checkForTimescale = false;
};

}  // namespace game

#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/scene/object.h"
#include "game/level/guns.h"

namespace engine {
class AudioSource;
class Label;
class Slider;
}  // namespace engine

namespace game {

class FPSCommonWeaponSpecs;
class GunReloadHandler;

/// The inventory of the first-person rig: which weapons are held, which one is drawn, and their
/// reserves. It talks to a weapon through the messages "doNormal" (draw), "doRetract" (put away),
/// "pickAmmo" and "ZoomPressed". A gun id that the rig has no weapon for is an `Error`.
class weaponselector : public engine::Component {
public:
    static constexpr int noAmmunition = -1;  ///< The reserve of a weapon that shows no count.

    std::vector<engine::Ref<engine::Object>> Weapons;  ///< By gun id.
    /// Makes, inactive, a weapon whose entry is still null when it is first needed.
    std::function<engine::Object&(int id)> buildWeapon;
    int grenade = 0;           ///< Hand grenades held.
    float selectInterval = 2;  ///< Seconds between two switches.
    engine::AudioClip switchsound;
    engine::Ref<engine::AudioSource> myaudioSource;

    /// The HUD's parts. Each may be null.
    engine::Ref<engine::Label> ammotext, grenadetext;
    engine::Ref<engine::Object> AIM;        ///< The cross-hair.
    engine::Ref<engine::Object> SniperAim;  ///< The scope's overlay.
    engine::Ref<engine::Slider> zoomSlider;
    engine::Ref<GunReloadHandler> reloadBar;

    int currentWeapon = 0;  ///< Drawn, or about to be.
    int previousWeapon = 0;
    std::vector<bool> HaveWeapons;
    /// Reserves by gun id. Until a weapon's first draw, only what has been picked up for it.
    std::vector<int> WeaponsAmmo;
    std::vector<int> unlockedGunsIds;  ///< This level's guns, in the order that they came.
    int currentammo = 10;              ///< The drawn weapon writes its magazine here.
    float lastGrenade = 0;             ///< Level time of the last throw.
    bool canswitch = true;             ///< Cleared by a weapon while it reloads.
    bool hideweapons = false;          ///< Set by the body while it climbs.
    bool isZoomed = false;

    weaponselector() { handle("addAmmosJS", &weaponselector::AddWeaponAmmos); }

    /// Equips the guns that the player owns, as upgraded, and draws the last of them.
    void setUnlockedGuns();
    /// Equips a level's own guns, and draws the first.
    void SetDefaultGuns(const std::vector<GunItem>& gunItems);
    /// Both draw the weapon.
    void AddWeapon(int id);
    void AddWeaponWithAmmos(int id, int ammos, int clipSize);
    /// Holds a weapon without drawing it.
    void holdWeapon(int id);
    void setHaveWeapons();
    static int getIndexAccordingToNewController(int ind) { return ind; }

    /// A weapon brings its own reserve with this, once, at its first draw.
    void InitCurrentWeaponAmmo(int amountAmmo);
    void UpdateCurrentWeaponAmmo(int amountAmmo);
    /// All three add rounds to a reserve.
    void PickAmmo(int weaponNumber, int amountAmmo);
    void SetAmmo(int weaponNumber, int amountAmmo) { PickAmmo(weaponNumber, amountAmmo); }
    void AddWeaponAmmos(int mag) { PickAmmo(currentWeapon, mag); }

    /// Brings the reserve of each weapon that has been drawn up to that many magazines. False if
    /// none was short.
    bool topUpReserves(int magazines);
    /// The weapon in hand uses ammunition, and has none in reserve.
    bool isReserveEmpty() const { return drawn_ && WeaponsAmmo[*drawn_] == 0; }

    void showAIM(bool show);
    void ZoomPressed();
    void ShowSniperAim();
    /// The zoom slider has moved.
    void OnValueChanged();
    void playSwithSound();

    void onCreate() override;
    void onEnable() override;
    void onFrame() override;

private:
    void checkGunId(int id) const;
    engine::Object& weapon(int id);
    /// Null for a weapon that takes no loadout.
    FPSCommonWeaponSpecs* specsOf(int id);
    void load(int id, int magazine, int reserve);
    void drawFirstEquipped();
    bool isEquipped(int id) const;
    void switchTo(int id);
    engine::Routine selectWeapon(int index);
    void draw(int index);
    void retractDrawn();
    void putAway();
    void hideScope();
    engine::Routine hidecurrentWeapon();
    engine::Routine unhidecurrentWeapon();
    void showCounts();
    void cycle();
    /// The next held weapon upwards (1) or downwards (-1). Failing that, the base weapon.
    int neighbourHeld(int direction) const;

    std::optional<int> drawn_;      ///< The weapon in hand, which lags behind `currentWeapon`.
    std::vector<bool> registered_;  ///< By gun id: its reserve has joined `WeaponsAmmo`.
    bool armed_ = false;
    bool redrawDue_ = false;
    float nextselect = 2;  ///< Game time.
    int oldAmmo = -1;
    int oldTotalAmmo = -1;
    bool oldhideweapons = false;
    bool firstFired = false;
};

}  // namespace game

#pragma once

#include <array>

/// The clips of the view models. Every weapon has `ready` and `hide`; most guns, `fire` and
/// `reload`.
namespace content::weapons::clip {

inline constexpr auto ready = "ready";
inline constexpr auto hide = "hide";
inline constexpr auto fire = "fire";  ///< A loop on the flamethrower and the chainsaw.
inline constexpr auto reload = "reload";
inline constexpr auto idle = "idle";  ///< A loop: molotov, flashlight, chainsaw.

inline constexpr auto fireLeft = "fireLeft";  ///< Twin pistols.
inline constexpr auto cycle = "cycle";        ///< Sniper's bolt; shotgun's and blaster's pump.
inline constexpr auto shortReload = "shortReload";  ///< Thumper, machine gun.

/// The shotgun and the revolver reload round by round, between these two.
inline constexpr auto open = "open";
inline constexpr auto close = "close";
inline constexpr auto loadShell = "loadShell";
/// The revolver's, each for the entry of `part::rounds` at the same place.
inline constexpr std::array loadChamber{"load1", "load2", "load3", "load4", "load5", "load6"};

inline constexpr auto draw = "draw";  ///< The bow.
inline constexpr auto letDown = "letDown";
inline constexpr auto place = "place";  ///< The remote bomb.
inline constexpr auto empty = "empty";  ///< The molotov, after the last bottle.
inline constexpr auto guard = "guard";  ///< The shield.
inline constexpr auto unguard = "unguard";

/// Knife, bat, flashlight and melee hand, all of which have these in place of `fire`.
inline constexpr std::array strikes{"strike1", "strike2"};

/// The knife, held point down.
inline constexpr auto reversedReady = "reversedReady";
inline constexpr auto reversedHide = "reversedHide";
inline constexpr std::array reversedStrikes{"reversedStrike1", "reversedStrike2"};
inline constexpr auto toReversed = "toReversed";
inline constexpr auto toForward = "toForward";

inline constexpr auto throwGrenade = "throwAnim";  ///< The grenade hand's only clip.

}  // namespace content::weapons::clip

/// The parts and anchors of the view models.
namespace content::weapons::part {

/// Where shots, flames and light leave. Every model has one.
inline constexpr auto muzzle = "Muzzle";
inline constexpr auto shellPort = "ShellPort";
inline constexpr auto leftMuzzle = "LeftMuzzle";  ///< Twin pistols, Thumper.
inline constexpr auto leftShellPort = "LeftShellPort";

/// May be hidden for the first half of a reload, in which a spent twin of it is taken out.
inline constexpr auto magazine = "Magazine";
/// The rocket, arrow, bolt, bomb, bottle or grenade; the shotgun's shell in the hand.
inline constexpr auto load = "Load";
/// The machine gun's belt, from the breech outwards; the first six are also the revolver's.
inline constexpr std::array rounds{"Round1", "Round2", "Round3", "Round4",
                                   "Round5", "Round6", "Round7", "Round8"};
inline constexpr auto barrels = "Barrels";  ///< The minigun's. No clip turns them: spin about z.
/// The chainsaw's. It has a renderer of its own, whose texture is scrolled along u.
inline constexpr auto chain = "Chain";
inline constexpr auto lighterFlame = "LighterFlame";  ///< Anchors of the molotov.
inline constexpr auto wick = "Wick";

}  // namespace content::weapons::part

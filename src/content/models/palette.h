#pragma once

#include "engine/math/color.h"

/// The colours of everything in the world. Take a lighter or darker tone with `shaded`.
namespace content::palette {

using engine::Color;
using engine::rgb;

// Ground and stone.
inline constexpr Color sand = rgb(0xe2bf86);
inline constexpr Color paleSand = rgb(0xedd5a4);
inline constexpr Color ochre = rgb(0xd29f5c);
inline constexpr Color terracotta = rgb(0xba6f48);
inline constexpr Color dirt = rgb(0xb58c62);
inline constexpr Color stone = rgb(0xb9a58a);
inline constexpr Color redRock = rgb(0xb9744e);
inline constexpr Color dustyRock = rgb(0xa86450);
inline constexpr Color darkRock = rgb(0x84484a);
inline constexpr Color gravel = rgb(0x8c7f70);
inline constexpr Color concrete = rgb(0xbdb7a9);
inline constexpr Color asphalt = rgb(0x6b6560);
inline constexpr Color water = rgb(0x3f9fa8);

// Buildings and cloth.
inline constexpr Color whitewash = rgb(0xf1e8d6);
inline constexpr Color plaster = rgb(0xe6c99a);
inline constexpr Color rosePlaster = rgb(0xdba585);
inline constexpr Color mudBrick = rgb(0xc6945f);
inline constexpr Color teal = rgb(0x2b8c8a);
inline constexpr Color paleTeal = rgb(0x74bab0);
inline constexpr Color indigo = rgb(0x44598f);
inline constexpr Color saffron = rgb(0xe3b040);
inline constexpr Color plum = rgb(0x8a4a5c);
inline constexpr Color canvas = rgb(0xe4d6b4);
inline constexpr Color burlap = rgb(0xbfa572);
inline constexpr Color interior = rgb(0x2c2636);  ///< The dark behind a window or a hatch.
inline constexpr Color shadow = rgb(0x6a6796);    ///< The blue-violet that shade leans towards.

// Plants and wood.
inline constexpr Color leaf = rgb(0x5f8f3e);
inline constexpr Color darkLeaf = rgb(0x3f6b3a);
inline constexpr Color scrub = rgb(0x8c9552);
inline constexpr Color blossom = rgb(0xc8559a);
inline constexpr Color straw = rgb(0xcdb060);
inline constexpr Color wood = rgb(0x94653c);
inline constexpr Color paleWood = rgb(0xc09a62);
inline constexpr Color darkWood = rgb(0x5c3f2b);

// Machines and weapons.
inline constexpr Color olive = rgb(0x69703f);
inline constexpr Color darkOlive = rgb(0x474d2f);
inline constexpr Color desertTan = rgb(0xb39a68);
inline constexpr Color gunMetal = rgb(0x474b53);
inline constexpr Color darkMetal = rgb(0x2b2d33);
inline constexpr Color steel = rgb(0x969ca3);
inline constexpr Color polymer = rgb(0x35353a);
inline constexpr Color brass = rgb(0xd0a445);
inline constexpr Color copper = rgb(0xb56f42);
inline constexpr Color rust = rgb(0x8d5234);
inline constexpr Color rubber = rgb(0x29272a);
inline constexpr Color glass = rgb(0x47697d);
inline constexpr Color soot = rgb(0x322d2c);
inline constexpr Color lamp = rgb(0xffedb5);

// People. Enemies wear dark cloth, so that they stand out from sand and whitewash.
inline constexpr Color skin = rgb(0xd09c74);
inline constexpr Color darkSkin = rgb(0x96643f);
inline constexpr Color hair = rgb(0x2e231d);
inline constexpr Color leather = rgb(0x59402c);
inline constexpr Color glove = rgb(0x4b463c);
inline constexpr Color playerUniform = rgb(0x8a8558);
inline constexpr Color enemyUniform = rgb(0x434852);
inline constexpr Color enemyFatigues = rgb(0x4f5538);
inline constexpr Color enemyVest = rgb(0x2c2b2f);

// Kept for enemies, explosives and danger.
inline constexpr Color enemyRed = rgb(0xd02f26);
inline constexpr Color dangerOrange = rgb(0xf07c1e);
inline constexpr Color hazardYellow = rgb(0xf2c230);
inline constexpr Color blood = rgb(0x8f1a18);

// Kept for what glows of its own.
inline constexpr Color pulse = rgb(0x4fe0ff);  ///< The pulse gun's bolt, its light and its trail.

}  // namespace content::palette

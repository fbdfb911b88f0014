#pragma once

#include "content/screens/menus/page.h"
#include "game/core/missions/vx_game_data_loader_inspector.h"
#include "game/menus/level_lock.h"

namespace content::menus {

/// The place that a mission is fought in. Missions count from 1.
Phrase placeName(int mission);

/// Each mission's picture, cropped to fill `place`, which has a fixed size. All start hidden.
std::vector<engine::Ref<Object>> addMissionPictures(Object& parent, const Placement& place);
Object& addMissionPicture(Object& parent, int mission, const Placement& place);
/// Darkens the foot of a picture, for text to stand on. Returns the inside of that strip.
Object& addCaptionStrip(Object& picture, float height);

struct ModeLook {
    const char* name;
    const char* icon;
};
ModeLook lookOf(game::LevelMode mode);

/// How many of a mission's levels lie behind the player.
int clearedLevels(int mission);

/// Such as "Mission 1 · Level 2".
Phrase titleOf(game::LevelId id);

}  // namespace content::menus

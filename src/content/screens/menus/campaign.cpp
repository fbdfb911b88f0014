/*
 * Supplies the campaign's names, pictures and progress to the menu screens. Two constant tables
 * hold the looks of missions and fight modes; missions count from 1, so lookups subtract 1.
 * Progress is worked out afresh from `game::frontier()` on each call.
 */
#include "content/screens/menus/campaign.h"

#include <algorithm>
#include <array>

namespace content::menus {

using namespace engine;
using game::GameController;

namespace {

struct MissionLook {
    const char* place;
    const char* art;
};

// In mission order. A mission outside the table makes `at` throw.
constexpr std::array<MissionLook, GameController::totalMissions> missionLooks{{
    {"Market Town", "missions/market_town"},
    {"Oil Depot", "missions/oil_depot"},
    {"Canyon Fort", "missions/canyon_fort"},
}};
constexpr Vec2 artProportions{4, 3};

/// In the order of `LevelMode`.
constexpr std::array<ModeLook, 6> modeLooks{{
    {"Assault", "gun"},
    {"Commando", "soldier"},
    {"Mounted gun", "turret"},
    {"Sniper", "scope"},
    {"Hunt", "paw"},
    {"Rescue", "shield"},
}};

}  // namespace

Phrase placeName(int mission) {
    return missionLooks.at(mission - 1).place;
}

Object& addMissionPicture(Object& parent, int mission, const Placement& place) {
    Object& frame = kit::group(parent, "Picture", place);
    frame.require<Widget>().clipsChildren = true;
    // The larger scale covers the whole frame and the frame clips the rest. A 340 by 200 place
    // gives scales of 85 and 50, so the art becomes 340 by 255.
    const Vec2 scales = place.size / artProportions;
    addArt(frame, missionLooks.at(mission - 1).art,
           kit::sized(artProportions * std::max(scales.x, scales.y)));
    return frame;
}

std::vector<Ref<Object>> addMissionPictures(Object& parent, const Placement& place) {
    std::vector<Ref<Object>> pictures;
    for (int mission = 1; mission <= GameController::totalMissions; ++mission) {
        pictures.emplace_back(addMissionPicture(parent, mission, place))->setActive(false);
    }
    return pictures;
}

Object& addCaptionStrip(Object& picture, float height) {
    const Color dim = theme::ink.withAlpha(0.6f);
    // Both shades share the colour `dim` where they meet, so the darkening has no visible step.
    kit::picture(picture, "Shade", {.color = theme::clear, .fadeTo = dim},
                 Placement::bottomStrip(height / 2, height));
    kit::picture(picture, "Shade", {.color = dim, .fadeTo = theme::ink.withAlpha(0.9f)},
                 Placement::bottomStrip(height));
    return kit::group(picture, "Caption", Placement::bottomStrip(height, 4, theme::gap));
}

ModeLook lookOf(game::LevelMode mode) {
    // A mode beyond the table, such as 6, falls back to the first look.
    const auto index = static_cast<std::size_t>(mode);
    return modeLooks[index < modeLooks.size() ? index : 0];
}

// With the frontier at mission 2, level 5, mission 1 counts all its levels, mission 2 counts 4 and
// mission 3 none.
int clearedLevels(int mission) {
    const game::LevelId open = game::frontier();
    if (mission == open.mission) return open.level - 1;
    return mission < open.mission ? game::hub().totalLevels : 0;
}

Phrase titleOf(game::LevelId id) {
    return tr("Mission {} · Level {}", id.mission, id.level);
}

}  // namespace content::menus

#pragma once

#include "content/levels/level_site.h"

namespace game {
class LevelOrganiser;
struct SingleLocationWaveMeta;
}  // namespace game

// The parts of a level file that stage it. Each does nothing for a field that is absent.
namespace content {

/// A level's "intro".
void readIntro(const engine::DataNode& entry, const LevelSite& site, game::LevelOrganiser& level);
/// A location's "cutScene", whose path becomes its first player path.
void readCutScene(const engine::DataNode& points, const LevelSite& site,
                  game::LevelOrganiser& level, game::SingleLocationWaveMeta& location);
/// A level's "walkIn", which becomes the first player path of its first location.
void readWalkIn(const engine::DataNode& points, const LevelSite& site, game::LevelOrganiser& level);

/// A level's "covers", which the cover-to-cover rig needs and no other takes.
void readCovers(const engine::DataNode& points, const LevelSite& site, game::LevelOrganiser& level);
/// A level's "lightmaps".
void readLightmaps(const engine::DataNode& number, game::LevelOrganiser& level);

}  // namespace content

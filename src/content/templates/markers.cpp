/*
 * Hangs a health bar, a pointer and a radar blip above an enemy; the pointer can also be put on a
 * marker by itself.
 */
#include "content/templates/markers.h"

#include "content/models/palette.h"
#include "content/screens/kit/readouts.h"
#include "content/screens/kit/theme.h"
#include "engine/scene/object.h"
#include "engine/ui/world_bar.h"
#include "game/enemies/common_enemy_behaviour.h"

namespace content {

using namespace engine;
using namespace game;

void addEnemyOverhead(CommonEnemyBehaviour& enemy, float height, Blip blip) {
    enemy.healthSlider = kit::healthBar(enemy.object(), {0, height, 0});
    // Built hidden, while canShowSlider below permits it to be shown later.
    enemy.healthSlider->object().setActive(false);
    enemy.canShowSlider = true;

    // A bar at 3.1 metres puts the marker at 3.55. The pointer and the blip both go on this one
    // object.
    enemy.marker = enemy.object().addChild("Marker", {0, height + 0.45f, 0});
    addPointer(*enemy.marker, "pointer", palette::enemyRed, 62);
    addBlip(*enemy.marker, blip);
}

void addPointer(Object& marker, const std::string& icon, Color color, float size) {
    // A full bar of icons: the track is the outline. Like any bar, it shows through walls.
    auto& pointer = marker.add<WorldBar>();
    pointer.size = Vec2{size};
    pointer.track = iconSprite(icon, theme::ink);
    pointer.bar = iconSprite(icon, color);
}

}  // namespace content

/*
 * Holds the buttons of one mission, locks or opens them, and reveals them in turn. They are
 * collected once into a list whose order stands for the level numbers, and the other methods go
 * through that list.
 */
#include "game/menus/map_selection_item.h"

#include "engine/scene/object.h"
#include "game/menus/level_selection_item.h"

namespace game {

using namespace engine;

const MapSelectionItem::Items& MapSelectionItem::items() {
    // An empty list means not yet collected. The order found matters: level 3 is later taken from
    // index 2, whatever the button's own `lvlNumb` says.
    if (levelItemInMapArray.empty()) {
        for (auto* item : object().getAllInChildren<LevelSelectionItem>(Search::all)) {
            item->SetInitials(missionId);
            levelItemInMapArray.emplace_back(item);
        }
    }
    return levelItemInMapArray;
}

void MapSelectionItem::UnlockLevels(int count) {
    // A count of 3 opens indices 0 to 2 and locks the rest. A count of 0 locks them all, and one
    // beyond the list opens them all.
    for (int i = 0; const auto& item : items())
        i++ < count ? item->UnlockLevel() : item->LockLevel();
}

void MapSelectionItem::setAllUnLocked() {
    for (const auto& item : items()) item->UnlockLevel();
}

void MapSelectionItem::SetAsNormal(int id) {
    items().at(id - 1)->SetAsNormal();
}

void MapSelectionItem::SetAsSelected(int id) {
    items().at(id - 1)->SetAsSelected();
}

void MapSelectionItem::hideAll() {
    for (const auto& item : items()) item->object().setActive(false);
}

Routine MapSelectionItem::PlayInCoroutine() {
    for (const auto& item : items()) {
        item->object().setActive(true);
        // Waits after each button, so ten of them take about 1.5 s.
        co_await seconds(duration);
    }
}

}  // namespace game

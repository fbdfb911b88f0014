/*
 * Shows one level's button as locked, open or chosen, and reports clicks to the level panel, which
 * decides what they do and supplies the sprites.
 */
#include "game/menus/level_selection_item.h"

#include "engine/scene/object.h"
#include "engine/ui/label.h"
#include "engine/ui/picture.h"
#include "game/menus/level_selection_ui.h"

namespace game {

using namespace engine;

void LevelSelectionItem::onCreate() {
    lvlNumbtxt->setNumber(lvlNumb);
}

void LevelSelectionItem::LevelClicked() {
    if (!refLevelSelection) return logError("No UI");
    // Level 0 must not reach the panel: there it stands for no choice, and it would pass the lock
    // check in an open mission.
    if (lvlNumb == 0) return logError("level selection :: level number not setted");
    refLevelSelection->LevelClicked(missionNumber, lvlNumb);
}

void LevelSelectionItem::setLocked(bool locked) {
    islocked = locked;
    lockImage->setActive(locked);
    lvlNumbtxt->object().setActive(!locked);
    // Comes after `islocked` is set, which decides the sprite. It also takes away the chosen look.
    SetAsNormal();
}

void LevelSelectionItem::SetAsNormal() {
    if (!refLevelSelection) return;
    thumb->sprite = islocked ? refLevelSelection->lockedLvl : refLevelSelection->clearedLevel;
}

void LevelSelectionItem::SetAsSelected() {
    if (!islocked) thumb->sprite = refLevelSelection->selectedSprite;
}

}  // namespace game

#pragma once

#include <vector>

#include "engine/scene/signal.h"
#include "engine/ui/phrase.h"
#include "engine/ui/sprite.h"
#include "game/menus/level_lock.h"

namespace engine {
class Label;
}

namespace game {

class MapSelectionItem;
struct LevelFromInspector;

/// The panel of level buttons. Starting a level writes it into the hub and opens the item store.
class LevelSelectionUI : public engine::Component {
public:
    engine::Ref<engine::Label> objectives;  ///< The briefing, or a message.
    engine::Ref<engine::Label> cash;
    engine::Ref<engine::Label> lvlNumbText;
    engine::Sprite selectedSprite;
    engine::Sprite clearedLevel;  ///< Any open level's.
    engine::Sprite lockedLvl;
    std::vector<engine::Ref<MapSelectionItem>> maps;  ///< In the order of the missions.

    engine::Signal<LevelId, const LevelFromInspector&> levelChosen;

    void LevelClicked(int missionNumber, int lvlNumb);
    /// Starts the chosen level, or asks for one.
    void NextButton();
    void BackClicked();
    void startClicked();

    void onCreate() override { InstantiateLevels(); }
    void onEnable() override;
    void onStart() override;
    void onDisable() override { current_ = {}; }

private:
    void InstantiateLevels();
    engine::Routine ShowMaps();
    void setDetails(LevelId previous);
    void showDescription(engine::Phrase text);

    LevelId current_;
};

}  // namespace game

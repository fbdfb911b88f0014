#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace game {

class LevelSelectionItem;

/// One mission's level buttons, which are the `LevelSelectionItem`s below it. They stay hidden
/// until `ShowMap` reveals them one by one.
class MapSelectionItem : public engine::Component {
public:
    int missionId = 1;
    float duration = 0.15f;  ///< Seconds between two buttons of the reveal.

    /// Opens the first `count`, and locks the rest.
    void UnlockLevels(int count);
    void setAllUnLocked();
    void setAllLocked() { UnlockLevels(0); }
    /// Both count from 1.
    void SetAsNormal(int id);
    void SetAsSelected(int id);
    void ShowMap() { start(PlayInCoroutine()); }

    void onCreate() override { hideAll(); }
    void onDisable() override { hideAll(); }

private:
    using Items = std::vector<engine::Ref<LevelSelectionItem>>;

    /// Collects them at the first request, which may come before `onCreate`.
    const Items& items();
    void hideAll();
    engine::Routine PlayInCoroutine();

    Items levelItemInMapArray;
};

}  // namespace game

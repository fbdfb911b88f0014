/*
 * Fills a side panel with a level's texts, goals and rewards, then plays its entrance. Every new
 * level first withdraws the panel to its starting state, as does disabling it, so an entrance cut
 * short leaves nothing behind for the next.
 */
#include "game/menus/level_details_panel.h"

#include <algorithm>

#include "engine/ui/label.h"
#include "engine/ui/widget.h"
#include "engine/ui/widget_tweens.h"
#include "game/core/missions/vx_game_data_loader_inspector.h"

namespace game {

using namespace engine;

void LevelDetailsPanel::onCreate() {
    // Must be read before `withdraw`, which moves the panel to this position.
    sidePanelDefaultPos = sidePanel->anchoredPosition();
    withdraw();
}

void LevelDetailsPanel::SetDetails(const LevelFromInspector& levelMeta) {
    withdraw();
    const auto& goals = levelMeta.missionCompleteTasks;
    // Goals and labels need not match in number: three goals on two labels show two. Labels left
    // over stay flattened by `withdraw`, so their old text is not seen.
    const std::size_t goalCount = std::min(goals.size(), starsDesc.size());
    for (std::size_t i = 0; i < goalCount; ++i) starsDesc[i]->setText(goals[i].taskDescription);
    if (heading) heading->setText(levelMeta.lvlNumber);
    if (desc) desc->setText(levelMeta.lvlBriefings);
    if (cash) cash->setNumber(levelMeta.bonusList.at(LevelFromInspector::cash));
    if (gold) gold->setNumber(levelMeta.bonusList.at(LevelFromInspector::coins));
    if (xp) xp->setNumber(levelMeta.bonusList.at(LevelFromInspector::xp));
    PlayAnimation(goalCount);
}

void LevelDetailsPanel::withdraw() {
    killTweens(object());
    sidePanel->setAnchoredPosition(sidePanelDefaultPos);
    for (const Ref<Label>& goal : starsDesc) goal->object().setLocalScale({1, 0, 1});
}

void LevelDetailsPanel::PlayAnimation(std::size_t goalCount) {
    // The panel slides in first and the goals then unfold one at a time, so three goals take 0.2 +
    // 3 * 0.3 = 1.1 s.
    std::vector steps{slideToX(*sidePanel, shownX, 0.2f)};
    for (std::size_t i = 0; i < goalCount; ++i) {
        steps.push_back(tweenScale(starsDesc[i]->object(), Vec3{1}, 0.3f));
    }
    startTween(object(), sequence(std::move(steps)));
}

}  // namespace game

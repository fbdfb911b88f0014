/*
 * Reads the bonus wheel, the daily calendar, the daily tasks and the achievements from data nodes
 * into the game's own types. Small readers for a reward, a goal or a prize are shared by the four
 * that take a whole file. Mistakes that would otherwise show up only in play, such as a reward of
 * nothing or a task counted twice in a day, are reported on the node at fault. Wheel segments,
 * days and daily tasks get their place or number from their order in the file, while achievements
 * carry ids of their own.
 */
#include "content/rewards/reward_tables.h"

#include <algorithm>

#include "engine/scene/shared.h"

namespace content {

using namespace engine;
using namespace game;

namespace {

constexpr int largest = 1'000'000;

// The file is loaded by the member's initialiser, so making this object is what reads it.
struct ShippedWheel {
    std::vector<BonusItem> prizes = readWheel(DataNode::load("rewards/wheel.json"));
};

Reward readReward(const DataNode& node) {
    // A kind that is left out pays 0, but one that is written must be at least 1, so "cash": 0 is
    // refused.
    const auto amount = [&](std::string_view kind) {
        return node.has(kind) ? node[kind].integerIn(1, largest) : 0;
    };
    // Counts fields of whatever name, so callers run `allowOnly` first; otherwise a misspelt kind
    // would pass as a reward.
    if (node.fields().empty()) node.fail("pays nothing");
    // The amounts go in by position, so their order must stay that of the fields of `Reward`.
    return {{{amount("cash"), amount("coins"), amount("mediPacks"), amount("spins")}}};
}

// Fills what tasks and achievements have in common. The id is left to the callers, since the two
// get theirs in different ways.
void readGoal(Goal& goal, const DataNode& node) {
    goal.name = node["name"].text();
    goal.details = node["details"].text();
    goal.totalSteps = node["steps"].integerIn(1, largest);
    // Goals pay in cash and coins alone, unlike the days of the calendar.
    goal.rewardType = readReward(node["reward"].allowOnly({"cash", "coins"}));
}

TaskModel readTask(const DataNode& node) {
    using enum TaskType;
    TaskModel task;
    readGoal(task, node.allowOnly({"name", "details", "counts", "steps", "reward"}));
    task.type = node["counts"].choice<TaskType>({{"online10Minutes", online10Minutes},
                                                 {"online20Minutes", online20Minutes},
                                                 {"firstLevelWon", firstLevelWon},
                                                 {"levelWon", levelWon},
                                                 {"markedAnimalKilled", markedAnimalKilled},
                                                 {"gunUpgraded", gunUpgraded}});
    return task;
}

AchievementModel readAchievement(const DataNode& node) {
    using enum AchievementType;
    AchievementModel model;
    readGoal(model, node.allowOnly({"id", "name", "details", "counts", "steps", "reward"}));
    model.id = node["id"].integerIn(1, largest);
    model.type =
        node["counts"].choice<AchievementType>({{"firstLevelWon", firstLevelWon},
                                                {"tenthLevelWon", tenthLevelWon},
                                                {"fifthLevelOr30Minutes", fifthLevelOr30Minutes},
                                                {"played20Minutes", played20Minutes},
                                                {"freeSpinUsed", freeSpinUsed},
                                                {"markedAnimalKilled", markedAnimalKilled},
                                                {"animalHeadShot", animalHeadShot}});
    return model;
}

WheelPrize readPrize(const DataNode& node) {
    using enum WheelPrize;
    return node.choice<WheelPrize>({{"cash300", cash300},
                                    {"cash500", cash500},
                                    {"shield", shield},
                                    {"twoMediKits", twoMediKits},
                                    {"threeMediKits", threeMediKits},
                                    {"freeSpin", freeSpin},
                                    {"fiveCoins", fiveCoins},
                                    {"tenCoins", tenCoins}});
}

/// The number, from 1, of the next entry of `list`.
template <class T>
int nextNumber(const std::vector<T>& list) {
    // Right only if asked before the entry is added: an empty list gives 1.
    return static_cast<int>(list.size()) + 1;
}

}  // namespace

std::vector<BonusItem> readWheel(const DataNode& file) {
    const std::vector<DataNode> nodes = file.items();
    if (nodes.empty()) file.fail("has no segments");
    const float width = 360 / static_cast<float>(nodes.size());
    std::vector<BonusItem> segments;
    float chances = 0;
    for (const DataNode& node : nodes) {
        node.allowOnly({"prize", "chance"});
        // The segments share the circle equally, whatever their chances. Of eight, each is 45
        // degrees wide; the third lies 90 degrees clockwise and is stored as 270, and the first as
        // 360.
        const float clockwise = width * static_cast<float>(segments.size());
        segments.push_back(
            {readPrize(node["prize"]), node["chance"].numberIn(0, 100), 360 - clockwise});
        chances += segments.back().ProbabilityPercent;
    }
    // The wheel would refuse to turn only when the player spins it.
    if (chances > 100) file.fail(fmt::format("its chances come to {} percent, over 100", chances));
    return segments;
}

std::vector<DailyBonusRewardItem> readCalendar(const DataNode& file) {
    std::vector<DailyBonusRewardItem> days;
    for (const DataNode& node : file.items()) {
        node.allowOnly({"cash", "coins", "mediPacks", "spins"});
        // The id is the day's place in the file, so moving an entry also changes its number.
        days.push_back({.id = nextNumber(days), .reward = readReward(node)});
    }
    return days;
}

std::vector<DailyTaskGroup> readTaskGroups(const DataNode& file) {
    std::vector<DailyTaskGroup> groups;
    for (const DataNode& day : file.items()) {
        DailyTaskGroup group;
        group.id = nextNumber(groups);
        std::vector<TaskModel>& tasks = group.dailyTaskModelsList;
        for (const DataNode& node : day.items()) {
            TaskModel task = readTask(node);
            // Compares with the tasks of this day read so far, so the second of a pair is the one
            // reported. Another day may count the same thing again.
            if (std::ranges::count(tasks, task.type, &TaskModel::type) > 0) {
                node["counts"].fail("is already counted by a task of this day");
            }
            // Numbers start again from 1 each day.
            task.id = nextNumber(tasks);
            tasks.push_back(std::move(task));
        }
        // `tasks` refers into `group`, so it must be counted before the group is moved away below.
        group.totalTasks = static_cast<int>(tasks.size());
        groups.push_back(std::move(group));
    }
    return groups;
}

std::vector<AchievementModel> readAchievements(const DataNode& file) {
    std::vector<AchievementModel> models;
    for (const DataNode& node : file.items()) {
        AchievementModel model = readAchievement(node);
        // These ids are written in the file, so entries can be put in another order without
        // changing them. Gaps are allowed, repeats are not.
        if (std::ranges::count(models, model.id, &Goal::id) > 0) node["id"].fail("is used twice");
        models.push_back(std::move(model));
    }
    return models;
}

const std::vector<BonusItem>& shippedWheel() {
    // The reference is to the shared object's own list, not to a copy.
    return shared<ShippedWheel>().prizes;
}

}  // namespace content

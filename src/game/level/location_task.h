#pragma once

#include <array>
#include <vector>

namespace game {

struct LocationWavesMeta;
struct SingleLocationWaveMeta;

/// One location's counters: either the kills so far, or the targets.
struct SingleLocationTask {
    enum Slot { soldiers, tanks, helicopters, humvees, slotCount };

    std::array<int, slotCount> listOfTask{};
    int specialObjectiveTask = 0;

    SingleLocationTask() = default;
    /// The targets of `location`.
    explicit SingleLocationTask(const SingleLocationWaveMeta& location);

    /// Whether these counts meet the targets in `singleLocTask`.
    bool isCleared(const SingleLocationTask& singleLocTask) const;
    /// All four slots; objectives are not enemies.
    int enemyCount() const;
};

/// A level's counters, location by location.
struct MissionLocationTask {
    enum class Counts { none, targets };

    std::vector<SingleLocationTask> listOfLocations;
    int currentLocation = 1;  ///< From 1.

    MissionLocationTask() = default;
    MissionLocationTask(const LocationWavesMeta& level, Counts counts);

    void setCurrentLocation(int id) { currentLocation = id; }
    void incrementCurrentLocation() { ++currentLocation; }
    /// A location that does not exist is an `Error`.
    SingleLocationTask& getCurrentLocation();
    /// From 1; null past the last.
    SingleLocationTask* getLocationWithIndex(int index);

    bool getCurrentLocIsCleared(const MissionLocationTask& totalTasks) const;
    /// A location counts as cleared only once it has been reached, even if it has no targets.
    bool getIsCleared(const MissionLocationTask& totalTasks) const;
};

}  // namespace game

#pragma once

#include <string>

#include "game/economy/daily/reward.h"

namespace game {

class VxMap;

/// What a daily task and an achievement share: steps are counted up to a target, and then the
/// reward can be claimed once. Every change is stored at once.
class Goal {
public:
    std::string name;
    std::string details;
    int id = 0;
    int totalSteps = 0;  ///< Read as at least 1; the first step completes a goal of 0.
    Reward rewardType;
    int currentStep = 0;
    bool isCompleted = false;
    bool isClaimed = false;

    virtual ~Goal() = default;

    /// These two read the stored values afresh.
    int getProgress();
    bool getIsClaimed();
    void setProgress(int p);
    void markComplete();
    void setClaimed();

    bool isClaimable() const { return isCompleted && !isClaimed; }
    /// Pays the reward if it is claimable, and says whether it was.
    bool claim();

protected:
    Goal() = default;
    /// Takes "name", "details" and "totalSteps".
    void read(const VxMap& map);

    void load();
    bool readCompleted();
    void step();

private:
    /// The start of its preference keys.
    virtual std::string keyPrefix() const = 0;
};

}  // namespace game

#pragma once

#include <vector>

#include "engine/scene/object.h"

namespace game {

class WeaponController;

/// The player's bodies in a level, called rigs, of which one is live at a time.
class AllGameControllers : public engine::Component {
public:
    engine::Ref<engine::Object> mainThirdPerson;  ///< Shown whenever rig 0 becomes live.
    /// By rig id. A controller's own object is its rig's root.
    std::vector<engine::Ref<WeaponController>> allControllers;
    std::vector<engine::Ref<engine::Object>> allControllersCameras;  ///< By rig id.
    int currentcontrollerId = 0;

    WeaponController& getCurrentController() const;
    int getCurrentControllerId() const { return currentcontrollerId; }
    /// Puts the live rig away and brings out rig `id`, or rig 0 if there is no such rig.
    void setCurrentControllerId(int id);
    /// From the last rig, back to rig 0.
    void IncrementController();

    /// Fires launcher `id` of the live rig.
    void fire(int id);
    /// Places rig `id` at `t`. Its first child is given the same angles, as local ones.
    void setControllerPosition(const engine::Object& t, int id);
    /// By rig id; a rig without an entry gets none.
    void setInitialMissiles(const std::vector<int>& val);

    void onCreate() override;

private:
    void showLiveRig(bool show);
};

}  // namespace game

#pragma once

#include <memory>

#include "engine/scene/component.h"

namespace engine {
class Picture;
struct LoadStatus;
}  // namespace engine

namespace game {

/// Opens the test ground and puts a player in it. The first one to start lasts for the whole run,
/// and opens the ground afresh, with no player, on the back key.
class Initializer : public engine::Component {
public:
    /// The resource that holds the player's template.
    static constexpr char playerTemplate[] = "Prefabs/Players/Player_CT_Dorn";

    void Initialize() { start(LoadLevel(1)); }
    /// Places the player only for `levelNo` 1.
    engine::Routine LoadLevel(int levelNo);
    /// At any one spawn point; a scene that has none is an `Error`.
    void InstantiateMyPlayer();
    /// 0..1; 0 before the first load.
    float getProgress() const;

    void onStart() override;
    void onFrame() override;

private:
    std::shared_ptr<const engine::LoadStatus> asyncOp;
};

/// The menu in front of the `Initializer`. The back key quits.
class MenuHandler : public engine::Component {
public:
    engine::Ref<engine::Object> MainMenuObj;
    engine::Ref<engine::Picture> filler;  ///< Shows how far the load has come.

    void StartController();

    void onFrame() override;

private:
    engine::Ref<Initializer> Init;
};

}  // namespace game

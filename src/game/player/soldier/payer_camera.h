#pragma once

#include "engine/render/material.h"
#include "engine/scene/object.h"

namespace engine {
class Camera;
}

namespace game {

class PlayerControllerMain;
class SmoothFollow2;

/// The weapon-slot soldier's camera: at his eye, or behind him and moved by a follower.
class PayerCamera : public engine::Component {
public:
    enum class GameVIEW { FirstPersone, ThirdPersone };

    bool canControl = true;  ///< False leaves its place and its layers alone.
    GameVIEW gameView = GameVIEW::FirstPersone;
    engine::Vec3
        normalOffset_FPS;  ///< The eye, in metres to the right of, over and behind the target.
    engine::LayerMask FPV_RenderLayers;
    engine::LayerMask TPV_RenderLayers;
    engine::LayerMask FPV_WeaponCamera_RenderLayers;
    engine::LayerMask TPV_WeaponCamera_RenderLayers;
    engine::Ref<engine::Camera> weaponRenderCamera;
    engine::Ref<SmoothFollow2> smoothFollow;
    float reticuleSize = 15;

    engine::TexturePtr reticule;         ///< Null if its resource is missing.
    engine::Ref<engine::Object> target;  ///< Both come with "OnPlayerSpawn".
    engine::Ref<PlayerControllerMain> owner;
    engine::Ref<engine::Camera> _camera;

    PayerCamera() { handle("OnPlayerSpawn", &PayerCamera::OnPlayerSpawn); }

    /// Swaps the view in the next frame; asking twice in one frame cancels.
    void _changeView() { canView = !canView; }
    /// 0 in first person, 1 in third.
    int viewId() const { return static_cast<int>(gameView); }
    /// Eases the field of view to `val` degrees.
    void ZoomInOut(float val);
    void SetZoomToOriginal() { ZoomInOut(originalFieldOfView); }
    /// Sets it at once, though an easing that is under way carries on.
    void ZoomInOutWithSlider(float val);
    /// The eye. Its height does not swing with `rotation`.
    engine::Vec3 calcPOS(engine::Vec3 offset, engine::Quat rotation) const;
    static void Log(std::string_view text);

    void onStart() override;
    void onFrame() override;
    void onLateFrame() override;

private:
    void OnPlayerSpawn(engine::Object* player);
    bool isFirstPerson() const { return gameView == GameVIEW::FirstPersone; }
    void swapView();
    void logView() const;

    float originalFieldOfView = 0;
    float finalZoomVal = 25;
    bool isZooming = false;
    bool canView = false;  ///< A swap is pending.
};

}  // namespace game

/*
 * Sets up a small studio in the scene, with its own camera and lamp, and shows its picture in a
 * widget. The guns are all made at once, centred and scaled to a common size, and start hidden.
 * While one is shown, its `Turning` component spins it.
 */
#include "content/screens/menus/gun_turntable.h"

#include <algorithm>
#include <cmath>

#include "content/models/weapons/weapon_models.h"
#include "content/screens/kit/theme.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/point_light.h"
#include "engine/scene/game_time.h"
#include "engine/scene/scene.h"
#include "engine/ui/picture.h"
#include "game/core/layers.h"

namespace content::menus {

using namespace engine;

namespace {

/// Out of the way, so that the lamp lights nothing else.
constexpr Vec3 studioPosition{0, 60, 0};
/// Metres that each gun is scaled to fit, whatever its true size.
constexpr float shownLength = 1.15f;
constexpr float shownHeight = 0.5f;

/// Turns a gun from its right side on, lingering wherever a side faces the camera.
class Turning final : public Component {
public:
    // Adding the negative of the phase brings it back to 0, so a gun starts from the same side
    // each time it is enabled.
    void onEnable() override { turn(-phase_); }
    void onLateFrame() override { turn(gameTime().realDelta() * 2 * pi / period); }

private:
    static constexpr float period = 14;  ///< Seconds.

    void turn(float radians) {
        phase_ = repeat(phase_ + radians, 2 * pi);
        // The sine term varies the speed between 0.2 and 1.8 times the average of about 26 degrees
        // a second. It is slowest at phases 0 and π, and as it never goes negative the gun never
        // turns back. The wrap at 2π causes no jump.
        object().setLocalEuler({0, 96 + glm::degrees(phase_ - 0.4f * std::sin(2 * phase_)), 0});
    }

    float phase_ = 0;
};

MeshPtr showpiece(int gunId) {
    const Shape shape = displayShape(gunId);
    const Bounds bounds = shape.bounds();
    // The tighter limit wins. A gun 2.3 long and 0.5 high gives 0.5 and 1, so it is halved to 1.15
    // by 0.25.
    const float scale = std::min(shownLength / bounds.size().z, shownHeight / bounds.size().y);
    // Centring comes before scaling, so that the gun's middle lies on the axis it turns about.
    return shape.moved(-bounds.centre()).scaled(scale).mesh();
}

Camera& addCamera(Object& studio) {
    Object& eye = studio.addChild("Camera", {0, 0.08f, -2.2f});
    eye.lookAt(studio.position());
    auto& camera = eye.add<Camera>();
    camera.embedded = true;
    camera.clear = Clear::depthOnly;
    camera.fieldOfView = 19;
    camera.cullingMask = game::mask::menuGunView;
    return camera;
}

}  // namespace

Shape displayShape(int gunId) {
    // The id is cast straight to a model, so gun ids must match the values of `weapons::Model`.
    const auto model = static_cast<weapons::Model>(gunId);
    const Shape& shape = weapons::bareWeapon(model).shape;
    return model == weapons::Model::bow ? shape.turned(-90, 0, 0) : shape;
}

game::ObjectList addGunTurntable(Object& view, int gunCount) {
    Object& studio = scene().create("GunStudio", studioPosition);
    view.add<CameraView>().camera = addCamera(studio);
    auto& lamp = studio.addChild("Lamp", {0.6f, 0.9f, -1.4f}).add<PointLight>();
    lamp.color = theme::paper;
    lamp.intensity = 0.6f;

    game::ObjectList guns;
    for (int id = 0; id < gunCount; ++id) {
        Object& gun = studio.addChild("Gun");
        gun.setActive(false);
        gun.add<MeshRenderer>(showpiece(id), Material{.gloss = weapons::gloss});
        gun.add<Turning>();
        guns.emplace_back(gun);
    }
    // Comes last so that it reaches the camera, the lamp and every gun; a child added later would
    // be left out.
    studio.setLayerOfTree(game::layer::menuGun);
    return guns;
}

}  // namespace content::menus

#include "content/scenes/menu_backdrop.h"

#include <cmath>

#include "content/places/place.h"
#include "content/templates/cameras.h"
#include "engine/render/camera.h"
#include "engine/scene/game_time.h"
#include "engine/scene/scene.h"

namespace content {

using namespace engine;

namespace {

constexpr char place[] = "menu_outlook";

/// Sways from side to side with its eye on one point. It runs on real time, so that a panel which
/// stops the game does not freeze the view.
class CameraDrift : public Component {
public:
    Vec3 centre;
    Vec3 reach;  ///< From the centre to one end of the sway.
    Vec3 target;
    float period = 60;  ///< Seconds.

    void onCreate() override { moveOn(0); }
    void onLateFrame() override { moveOn(gameTime().realDelta()); }

private:
    void moveOn(float elapsed) {
        phase_ = repeat(phase_ + elapsed / period, 1);
        object().setPosition(centre + reach * std::sin(2 * pi * phase_));
        object().lookAt(target);
    }

    float phase_ = 0;
};

}  // namespace

void addMenuBackdrop(Scene& scene) {
    Object& eye = scene.create("MenuCamera");
    addMainCamera(eye).fieldOfView = 42;

    // The menus work without their outlook, over the bare sky, once its fault has been named.
    logFailures([&] {
        buildPlace(place);
        auto& drift = eye.add<CameraDrift>();
        drift.centre = terrainOf(place).groundAt({0, -30}) + 2.1f * axis::up;
        drift.reach = {1.6f, 0.15f, 0.5f};
        drift.target = terrainOf(place).groundAt({0, 20}) + 6.5f * axis::up;
    });
}

}  // namespace content

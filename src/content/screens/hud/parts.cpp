#include "content/screens/hud/parts.h"

#include <cmath>

#include "content/screens/kit/choices.h"
#include "content/screens/kit/readouts.h"
#include "engine/scene/game_time.h"
#include "game/economy/store_manager.h"
#include "game/core/sound_controller.h"

namespace content {

using namespace engine;

namespace {

/// Runs a piece of decoration in every frame that its object shows.
class EveryFrame final : public Component {
public:
    explicit EveryFrame(std::function<void()> work) : work_(std::move(work)) {}
    void onFrame() override { work_(); }

private:
    std::function<void()> work_;
};

}  // namespace

Object& hidden(Object& object) {
    object.setActive(false);
    return object;
}

std::string stickKeys(const Joystick& stick) {
    const auto [up, left, down, right] = stick.keys;
    return fmt::format("{} {} {} {}", keyLabel(up), keyLabel(left), keyLabel(down),
                       keyLabel(right));
}

kit::Action clicking(kit::Action action) {
    return [action = std::move(action)] {
        game::playClick();
        action();
    };
}

void throb(Object& object, float amount) {
    object.add<EveryFrame>([&object, amount] {
        object.setLocalScale(Vec3{1 + amount * std::sin(2 * pi * gameTime().realNow())});
    });
}

void spin(Object& object, float degreesPerSecond) {
    object.add<EveryFrame>([&object, degreesPerSecond] {
        object.setLocalEuler({0, 0, -degreesPerSecond * gameTime().realNow()});
    });
}

Object& addRays(Object& parent, const Placement& place, Color color) {
    constexpr int rayCount = 18;
    Sprite glow = theme::plate::disc(color.withAlpha(0.3f));
    glow.softness = place.size.x * 0.4f;
    Object& rays = kit::picture(parent, "Rays", glow, place).object();
    for (int i = 0; i < rayCount; ++i) {
        const Vec2 size = place.size * (i % 2 == 0 ? Vec2{0.5f, 0.03f} : Vec2{0.4f, 0.012f});
        kit::picture(rays, "Ray", theme::plate::fade(color.withAlpha(0.5f), color.withAlpha(0)),
                     {anchor::centre, anchor::centre, anchor::left, {}, size})
            .object()
            .setLocalEuler({0, 0, 360.0f / rayCount * static_cast<float>(i)});
    }
    Sprite core = theme::plate::disc(theme::ink.withAlpha(0.92f));
    core.softness = place.size.x * 0.1f;
    kit::picture(rays, "Core", core, kit::sized(place.size * 0.5f));
    spin(rays, 12);
    return rays;
}

Object& addBand(Object& parent, std::string name, const Placement& place, Color color) {
    constexpr float edge = 0.25f;
    const Color clear = color.withAlpha(0);
    Object& band = kit::group(parent, std::move(name), place);
    kit::picture(band, "Left", theme::plate::fade(clear, color), {.anchorMax = {edge, 1}});
    kit::picture(band, "Middle", {.color = color}, {{edge, 0}, {1 - edge, 1}});
    kit::picture(band, "Right", theme::plate::fade(color, clear), {.anchorMin = {1 - edge, 0}});
    return band;
}

Slider& addSensitivitySlider(Object& parent, const Placement& place) {
    Object& setting = kit::group(parent, "LookSetting", place);
    kit::label(setting, "Caption", "Look sensitivity", Placement::topStrip(40),
               theme::text::caption.aligned(anchor::left));
    return kit::slider(setting, "Sensitivity", Placement::bottomStrip(64));
}

void addCashChip(Object& parent, Vec2 margin) {
    Label& amount = kit::currencyChip(parent, "Cash", kit::Currency::cash,
                                      Placement::at(anchor::topRight, kit::chipSize, -margin));
    amount.object().add<EveryFrame>(
        [&amount] { amount.setNumber(game::hub().storeManager->GetTotalCashCount()); });
}

}  // namespace content

/*
 * Builds the part of the HUD that stays up during play: health and armour, level progress,
 * consumables, pause, radar, alerts and edge pointers. It all hangs under one hidden object, kept
 * in the UIController as `withoutIntro`. The add functions create the widgets and store references
 * in the UIController, through which their values are set. Two components run by themselves:
 * HitFlush watches the fill of the bars, and HuntProgress feeds location counts to the progress
 * plate on levels without enemies.
 */
#include "content/screens/hud/control_forms.h"
#include "content/screens/hud/edge_pointers.h"
#include "content/screens/hud/radar.h"
#include "content/screens/hud/screens.h"
#include "content/screens/kit/buttons.h"
#include "content/screens/kit/ease_in.h"
#include "content/screens/kit/hooks.h"
#include "content/screens/kit/ornaments.h"
#include "content/screens/kit/readouts.h"
#include "engine/scene/game_time.h"
#include "game/core/game_controller.h"
#include "game/hud/result_animations.h"
#include "game/hud/ui_controller.h"
#include "game/level/game_scene_controller.h"
#include "game/level/level_organiser.h"

namespace content {

using namespace engine;
using game::UIController;
using theme::gap;
using theme::padding;

namespace {

constexpr float plateHeight = 76;
constexpr float radarSize = 240;
constexpr float iconSize = 40;
// The icon with a gap on either side; contents to its right start here.
constexpr float iconRoom = iconSize + 2 * gap;

/// Turns the health bar from green through amber to red as it empties.
void tintHealth(Picture& bar) {
    // The limits are exclusive: a fill of exactly 0.5 is already amber, and exactly 0.25 is red.
    const Color color = bar.fill > 0.5f    ? theme::green
                        : bar.fill > 0.25f ? theme::amber
                                           : theme::red;
    bar.sprite.color = color;
    bar.sprite.fadeTo = color.shaded(0.78f);
}

/// Flushes its plate red at every hit, however light, on health or on armour.
class HitFlush final : public Component {
public:
    // Both must be set before the first late frame, which dereferences them unchecked.
    Ref<Picture> health, armour;

    void onLateFrame() override {
        constexpr float seconds = 0.35f;
        const float left = health->fill + (armour->running() ? armour->fill : 0);
        // Compares the sum of both bars with the last frame's. Health 0.8 and armour 0.5 make 1.3;
        // a hit that takes armour to 0.4 makes 1.2 and starts a flush. Healing only moves the
        // stored sum up. As that starts at 0, the first fill of the bars causes no flush.
        if (left < std::exchange(left_, left)) flush_ = 1;
        object().require<Picture>().sprite.color =
            lerp(theme::plate::hud.color, theme::red, flush_);
        // Fades after painting, so the frame of the hit shows full red. A frame of 0.07 seconds
        // takes off 0.07 / 0.35 = 0.2. A new hit in the meantime starts again from 1.
        flush_ = moveTowards(flush_, 0, gameTime().realDelta() / seconds);
    }

private:
    float left_ = 0;
    float flush_ = 0;
};

/// A hunt has no enemies to count, so there the progress plate counts locations instead.
class HuntProgress final : public Component {
public:
    void onStart() override {
        const auto level = game::hub().gameSceneController;
        // Switches the component off when there is no level controller or there are enemies to
        // count. onLateFrame relies on this and uses the controller without a check.
        setEnabled(level && level->currentLevelMeta->locationWavesMeta.totalLevelEnemies == 0);
        // The first child is the icon, because addPlate creates it before anything else is put on
        // the plate. Keep that order.
        if (enabled()) object().children().front()->require<Picture>().sprite.icon = "target";
    }

    void onLateFrame() override {
        const game::GameSceneController& level = *game::hub().gameSceneController;
        const int total = level.currentLevelMeta->locationWavesMeta.totalLocations;
        // The current location counts from 1 and is itself unfinished: at location 3 of 5, two are
        // done and the bar stands at 0.4. The last one has no successor to move on to, so
        // completion is what brings the count to the total.
        const int done =
            level.isGameCompleted ? total : level.missionLocationProgress.currentLocation - 1;
        // Requires the UIController to sit on the topmost object above this plate, as addHud
        // arranges.
        auto& hud = object().root().require<UIController>();
        // The cast comes before the division, which would otherwise drop the fraction and leave
        // the bar empty until the end.
        hud.setMissionStats(static_cast<float>(done) / total);
        hud.setMissionStatsCount(done, total);
    }
};

/// A plate with an icon at its left.
Object& addPlate(Object& parent, std::string name, const std::string& icon,
                 const Placement& place) {
    Object& plate = kit::picture(parent, std::move(name), theme::plate::hud, place).object();
    kit::icon(plate, icon, Placement::leftStrip(iconSize, gap));
    return plate;
}

void addVitals(Object& frame, UIController& hud) {
    constexpr float width = 440;
    Object& plate =
        addPlate(frame, "Vitals", "health",
                 Placement::at(anchor::topLeft, {width, plateHeight}, {padding, -padding}));
    Object& bars =
        kit::column(plate, "Bars", Placement::inset(iconRoom, 0, 1.5f * gap, 0), anchor::centre, 6);
    // The plate's width less the two side insets of the column above; change them together.
    const float length = width - iconRoom - 1.5f * gap;
    Picture& health = kit::bar(bars, "HealthBar", kit::sized({length, 30}), theme::green, 5);
    // The green passed to the bar is only its starting colour, since tintHealth sets it anew from
    // the fill.
    kit::keepFresh(health.object(), [&health] { tintHealth(health); });
    hud.playerHealthSlider = health;
    hud.playerArmourSlider = kit::bar(bars, "ArmourBar", kit::sized({length, 18}), theme::blue, 5);
    auto& flush = plate.add<HitFlush>();
    flush.health = health;
    // Reads the slider back from the UIController, so the armour bar must have been stored there
    // first.
    flush.armour = hud.playerArmourSlider;
}

void addProgress(Object& frame, UIController& hud) {
    constexpr float sideWidth = 130;
    const TextStyle figure = theme::text::number.sized(36);
    Object& strip = kit::row(frame, "Status", Placement::topStrip(plateHeight, padding),
                             anchor::centre, gap / 2);

    Object& level =
        kit::picture(strip, "Level", theme::plate::hud, kit::sized({sideWidth, plateHeight}))
            .object();
    hud.lvlNumb = kit::label(level, "LevelNumber", {}, Placement::inset(0, 0, gap / 2, 0),
                             figure.colored(theme::amber));

    Object& progress = addPlate(strip, "Progress", "skull", kit::sized({420, plateHeight}));
    progress.add<HuntProgress>();
    constexpr float totalWidth = 84;
    constexpr float countWidth = 52;
    // The right inset leaves room for the two numbers, 52 and 84 units wide, and a gap. 27 units
    // above and below leave a bar 22 high on the 76 high plate.
    hud.missionStats =
        kit::bar(progress, "ProgressBar",
                 Placement::inset(iconRoom, 27, totalWidth + countWidth + gap, 27), theme::amber);
    // Aligned right, against a total that is aligned left, so the two numbers stay together
    // however many digits they have.
    hud.levelProgressCount =
        kit::label(progress, "Count", "0", Placement::rightStrip(countWidth, totalWidth + gap / 2),
                   figure.aligned(anchor::right));
    hud.LevelProgressTotalCount =
        kit::label(progress, "Total", {}, Placement::rightStrip(totalWidth),
                   figure.sized(30).colored(theme::muted).aligned(anchor::left));

    Object& clock =
        addPlate(strip, "Clock", "clock", kit::sized({sideWidth + iconRoom, plateHeight}));
    hud.gameTime =
        kit::label(clock, "Time", "00 : 00", Placement::inset(iconRoom - gap / 2, 0, gap, 0),
                   figure.aligned(anchor::right));
}

// `action` is what ButtonClicks receives to tell the buttons apart. The handler keeps the bare
// pointer, so pass a literal or another string that outlives the button.
Object& addAction(Object& parent, std::string name, const kit::ButtonLook& look, UIController& hud,
                  const char* action) {
    Object& button = kit::hudButton(parent, std::move(name), look, [&hud, action] {
                         hud.ButtonClicks(action);
                     }).object();
    showKeyCapsForKeys(button);
    return button;
}

void addConsumables(Object& frame, UIController& hud) {
    constexpr float size = 88;
    const Placement button = kit::sized(Vec2{size});
    Object& row = kit::row(
        frame, "Consumables",
        Placement::at(anchor::topLeft, {440, size}, {padding, -padding - plateHeight - gap}),
        anchor::left, 1.5f * gap);
    // The number on a button is the label of its child named "Caption", which the UIController can
    // then update directly.
    const auto counterOf = [](Object& made) { return made.child("Caption").get<Label>(); };

    hud.mediPackCount = counterOf(addAction(
        row, "MediPack", {.text = "0", .icon = "medipack", .place = button, .key = Key::h}, hud,
        "MediPackTapped"));
    hud.airStrikeCountText = counterOf(addAction(
        row, "AirStrike", {.text = "0", .icon = "airstrike", .place = button, .key = Key::t}, hud,
        "AirStrike"));
    // Has no count, and stays hidden until something makes it active through this reference.
    hud.playerArmourButton = kit::hidden(
        addAction(row, "Armour",
                  {.icon = "armour", .tone = kit::Tone::primary, .place = button, .key = Key::b},
                  hud, "ArmourPressed"));
}

void addShotBadge(Object& frame, UIController& hud) {
    Object& badge =
        kit::band(frame, "ShotBadge", Placement::centredAt(anchor::centre, {560, 60}, {0, -150}),
                  theme::ink.withAlpha(0.5f));
    // The easing sits on the badge itself, which is built hidden and comes in when shown.
    kit::easeIn(kit::hidden(badge), &badge);
    hud.shotTextBadge = kit::label(badge, "Text", {}, {}, theme::text::hud.colored(theme::amber));
}

void addDangerAlert(Object& frame, UIController& hud) {
    Object& alert =
        kit::band(frame, "DangerAlert", Placement::centredAt(anchor::top, {640, 64}, {0, -160}),
                  theme::red.withAlpha(0.8f));
    hud.dangerAlert = kit::hidden(alert);
    alert.add<CanvasGroup>();
    alert.add<game::TextAlphaChanger>().speed = 2.5f;
    kit::icon(alert, "warning", Placement::leftStrip(iconSize, 7 * gap));
    kit::label(alert, "Text", "Animal in danger", Placement::inset(10 * gap, 0, 7 * gap, 0),
               theme::text::heading);
}

}  // namespace

void addFrame(Object& parent, UIController& hud) {
    Object& frame = kit::hidden(kit::group(parent, "Frame"));
    // addGift later hangs its button on this object, so the frame has to be built before the gift
    // screen.
    hud.withoutIntro = frame;
    // Added first, so that the arrows lie beneath the plates and buttons.
    addEdgePointers(frame);
    addVitals(frame, hud);
    addProgress(frame, hud);
    addConsumables(frame, hud);
    const Placement corner = Placement::at(anchor::topRight, Vec2{plateHeight}, Vec2{-padding});
    addAction(frame, "Pause", {.icon = "pause", .place = corner, .key = Key::escape}, hud, "Pause");
    // Offset by the pause button's width, so the radar's right edge meets the button's left edge.
    addRadar(frame,
             Placement::at(anchor::topRight, Vec2{radarSize}, {-padding - plateHeight, -padding}));
    addShotBadge(frame, hud);
    addDangerAlert(frame, hud);
}

}  // namespace content

/*
 * Lays out a bench for trying out widgets and components: a column of scene buttons on the left,
 * four draggable windows, and live models behind them. The backdrop is built first because the
 * models stand on its terrain, and the models come before the windows because the sliders, the
 * test shot and the soldier's buttons act on them. Buttons work by calling a component held by
 * reference or by sending a message to an object. Some demonstrations change the speed of game
 * time, so the ways out of them set it back to 1.
 */
#include "content/scenes/menu_backdrop.h"
#include "content/scenes/older/older_scenes.h"
#include "content/scenes/older/workbench_models.h"
#include "content/screens/kit/choices.h"
#include "content/screens/kit/readouts.h"
#include "content/templates/two_gun_soldier.h"
#include "engine/anim/tweener.h"
#include "engine/scene/game_time.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_library.h"
#include "game/core/debug/frame_rate.h"
#include "game/core/scene_names.h"
#include "game/core/startup/file_downloader.h"
#include "game/core/startup/scene_loaders.h"
#include "game/enemies/enemy_badge_scaler.h"
#include "game/hud/drag_widgets.h"
#include "game/hud/result_animations.h"
#include "game/hud/reward_popup_ui_controller.h"
#include "game/hud/time_scale_on_enable.h"
#include "game/menus/settings.h"
#include "game/menus/slider_widgets.h"
#include "game/menus/typewriter.h"
#include "game/menus/ui_window.h"
#include "game/player/rig_panels.h"
#include "game/world/demo_scene_animations.h"

namespace content {

using namespace engine;
using namespace game;
using theme::gap;
using theme::padding;

namespace {

constexpr Vec2 windowSize{440, 420};
constexpr float headingHeight = 72;

/// This scene is for developers: it shows the names that things have in the code.
Label& codeLabel(Object& parent, const std::string& text, const Placement& place,
                 const TextStyle& style = theme::text::body.sized(28)) {
    Label& label = kit::label(parent, "Text", text, place, style);
    // Without this a name that is also a phrase in the language tables could be shown translated.
    label.translates = false;
    return label;
}

// The button's object and its caption share one name, so the list reads as the code does.
void codeButton(Object& parent, const std::string& name, kit::Action action) {
    Button& button = kit::tileButton(parent, name, kit::sized({360, 64}), std::move(action),
                                     theme::plate::secondary);
    codeLabel(button.object(), name, {});
}

/// A window that can be dragged about. Returns the room below its heading.
Object& addWindow(Object& canvas, const std::string& heading, Vec2 corner, Vec2 offset) {
    // `corner` is the anchor on the canvas and `offset` the distance from it. Windows at one
    // corner need different offsets or they would cover each other.
    Object& window = kit::panel(canvas, heading, Placement::at(corner, windowSize, offset));
    window.add<UIWindow>();
    codeLabel(window, heading, Placement::topStrip(headingHeight), theme::text::heading);
    return kit::group(window, "Body", Placement::inset(padding, headingHeight, padding, gap));
}

/// Goes round the window sizes of a `Settings`.
void addResolutionButton(Object& list) {
    auto& settings = list.add<Settings>();
    settings.resolutions = {{1280, 720}, {1600, 900}, {}};
    settings.volume = 1;  // It outlasts the scene.
    // The index lives inside the closure, which is why the lambda is mutable. It is raised before
    // use, so the clicks give entries 1, 2, 0 and then 1 again.
    codeButton(list, "SetResolution", [&settings, index = 0]() mutable {
        index = (index + 1) % static_cast<int>(settings.resolutions.size());
        settings.SetResolution(index, false);
    });
    Label& size = codeLabel(list, "", kit::sized({360, 40}), theme::text::hud);
    // The text is read back from the settings and not from the click, so it shows the size that
    // they hold.
    kit::keepFresh(list, [&settings, &size] {
        size.setText(Settings::GetResolutionInString(settings.currentResolution));
    });
}

void addSceneButtons(Object& canvas) {
    using namespace sceneName;
    auto& loader = canvas.add<LoadExamples>();
    Object& list =
        kit::column(canvas, "Scenes", Placement::leftStrip(360, padding), anchor::centre);
    // Each closure copies the name's pointer, as the loop variable does not last until the click.
    // Any name added here must have been defined in the scene library.
    for (const char* name :
         {testLevel, demoMenu, plainSplash, updater, mainMenu, store, gamePlayLoader, navyLoader}) {
        codeButton(list, name, [&loader, name] { loader.LoadExample(name); });
    }
    addResolutionButton(list);
}

// Two separate tests share the window: a straight slider that acts on the model `tilted`, and a
// round dial below it that shows its own number.
void addSliders(Object& body, Object& tilted) {
    Label& number = codeLabel(body, "0.00", Placement::at(anchor::topRight, {80, 64}));
    auto& readout = number.object().add<SliderText>();
    Slider& slider = kit::slider(body, "Tilt", Placement::at(anchor::topLeft, {280, 64}));
    slider.changed.connect(readout, [&readout](float value) { readout.SetText(value); });
    auto& control = slider.object().add<SliderControl>();
    control.slide = slider;
    control.obj = tilted;

    const Placement place = Placement::centredAt(anchor::bottom, {220, 220}, {0, 130});
    kit::picture(body, "Track", theme::plate::ring(theme::steel, 24), place);
    Picture& dial = kit::dial(body, "Dial", place, theme::amber, 24);
    // Starts empty, to agree with the "0" written in the middle.
    dial.fill = 0;
    codeLabel(dial.object(), "0", {}, theme::text::number);
    Object& handle = kit::group(dial.object(), "Handle");
    // The knob's centre is 12 in from the left edge, the middle of a ring 24 thick. It hangs in a
    // group of its own, so turning the group carries the knob round the ring.
    kit::picture(handle, "Knob", theme::plate::disc(theme::paper),
                 Placement::centredAt(anchor::left, {40, 40}, {12, 0}));
    dial.object().add<RadialSlider>().img = handle;
}

void addDragTests(Object& body) {
    Object& pad =
        kit::picture(body, "AimPad", theme::plate::card, Placement::topStrip(140)).object();
    Label& position = codeLabel(pad, "", {});
    pad.add<AimControllerCanvas>().PointerPosInfo = position;

    const Placement corner = Placement::at(anchor::bottomLeft, {120, 120}, {0, padding});
    auto& token = kit::icon(body, "hand", corner, theme::amber).object().add<DragHandeler>();
    Object& flags = kit::column(body, "Flags", Placement::inset(140, 150, 0, 0), anchor::centre, 0);
    // The pad and the token write to the same label, so it shows the position from whichever
    // reported last.
    token.PointerPosInfo = position;
    // Goes over the addresses of the three fields so that each one is given a label of its own.
    for (Ref<Label>* flag : {&token.DragBegin, &token.Draging, &token.DragEnd}) {
        *flag = codeLabel(flags, "False", kit::sized({200, 48}));
    }
}

/// A hidden card in the middle of the screen, which is one big button.
Button& addCard(Object& canvas, const std::string& text) {
    // The action is left empty. A caller that wants the card to answer a click connects to
    // `clicked` on the button returned.
    Button& card =
        kit::tileButton(canvas, text + "Card", kit::sized({620, 200}), {}, theme::plate::window);
    codeLabel(card.object(), text, {}, theme::text::title);
    card.object().setActive(false);
    return card;
}

void addDemonstrations(Object& canvas, Object& body, Object& models) {
    auto& demo = body.add<DemoSceneAnimations>();
    demo.LevelComplete = addCard(canvas, "LevelComplete").object();
    // Grows the card from a fifth of its size to full size in 0.3 seconds.
    addScaleTweener(*demo.LevelComplete, Vec3{0.2f}, Vec3{1}, 0.3f);
    demo.LevelComplete->add<EnemyBadgeScaler>().shouldDisable = true;

    Button& objective = addCard(canvas, "objective");
    // "Text" is the name that codeLabel gives to its label. Renaming it there would break this
    // lookup.
    objective.object().child("Text").add<typewriter>();
    auto& closer = objective.object().add<ObjectiveAnimationHandler>();
    // One card goes to two places: the demonstration that opens it and the handler that closes it.
    closer.obj_panel = demo.objective = objective.object();
    objective.clicked.connect(closer, [&closer] { closer.OnCrossClick(); });

    Button& gift = addCard(canvas, "gift");
    demo.gift = gift.object();
    gift.object().add<TimeScaleOnEnable>();
    auto& hider = gift.object().add<PanelClick>();
    // The click both dismisses the card and brings game time back to full speed, so that the rest
    // of the bench does not stay slowed.
    gift.clicked.connect(hider, [&hider] {
        hider.GetClick();
        gameTime().setScale(1);
    });

    Object& list = kit::column(body, "Buttons", {});
    for (const char* action : {"LevelComplete", "objective", "gift"}) {
        // The string is both the button's caption and the key passed to OnButtonClick, so the two
        // cannot drift apart.
        codeButton(list, action, [&demo, action] { demo.OnButtonClick(action); });
    }
    // The message goes to the root of the models, where the TestGun that handles it is attached.
    codeButton(list, "TestShot", [&models] { models.send(testShotMessage); });
}

/// A stick, hidden at first, that walks `figure` about.
JoystickEnabler& addStickFor(Object& canvas, Object& figure) {
    Joystick& stick = kit::joystick(canvas, "SoldierStick",
                                    Placement::at(anchor::bottom, {220, 220}, {330, 2 * padding}));
    stick.object().setActive(false);
    stick.moved.connect([&figure](Vec2 tilt) {
        // Sideways tilt moves the figure along x and forward tilt along z, in the world's
        // directions whichever way it faces. A full tilt gives one metre a second.
        figure.setPosition(figure.position() + Vec3{tilt.x, 0, tilt.y} * deltaTime());
    });
    // Placed on the canvas because the stick itself begins inactive.
    auto& enabler = canvas.add<JoystickEnabler>();
    enabler.joystick = stick.object();
    return enabler;
}

void addSoldier(Object& body, Object& models) {
    auto& soldier =
        addTwoGunSoldier(models.addChild("TwoGunSoldier", {-3, 0, 0.5f}, euler(0, 160, 0)));
    Object& list = kit::column(body, "Buttons", {});
    // Swaps between guns 0 and 1: 1 - 0 is 1, and 1 - 1 is 0.
    codeButton(list, "GunChange", [&soldier] { soldier.enableGun(1 - soldier.currentGunId); });
    codeButton(list, "Gernade", [&soldier] {
        constexpr float handOpens = 0.73f;  // Seconds into the throw.
        soldier.PlayGernadeAnimation();
        // The throw is only an animation until this message releases the grenade, so the delay has
        // to match the moment in the clip when the hand opens.
        soldier.callAfter("letGo", handOpens, [&soldier] { soldier.object().send("ThroughIt"); });
    });
    codeButton(list, "PlayDieAnimation", [&soldier] { soldier.object().send("PlayDieAnimation"); });
    // The stick goes on the topmost object, not in the window, so it has the whole screen to be
    // placed in.
    JoystickEnabler& stick = addStickFor(body.root(), soldier.object());
    codeButton(list, "enableJoystick", [&stick] { stick.enableJoystick(); });
}

void buildWorkbench(Scene& scene) {
    addMenuBackdrop(scene);
    Object& models = addWorkbenchModels(scene);
    scene.create("FileDownloader").add<FileDownloader>();

    Object& canvas = kit::canvas(scene.create("Widgets"));
    // Adds to the button's own action of loading the menu. Leaving while the gift card is open
    // would otherwise carry its time scale into the next scene.
    addWayToMenu(canvas).clicked.connect([] { gameTime().setScale(1); });
    addSceneButtons(canvas);
    canvas.add<FPSShow>().textLbl = codeLabel(
        canvas, "", Placement::at(anchor::topLeft, {340, 112}, {140, 0}), theme::text::hud);
    // "Tilted" is looked up by name among the models, so it must match the name used in addDrum.
    addSliders(addWindow(canvas, "Sliders", anchor::topRight, Vec2{-padding}),
               models.child("Tilted"));
    addDragTests(addWindow(canvas, "Drags", anchor::bottomRight, {-padding, padding}));
    // One window's width and two paddings from the right edge, which leaves a padding between it
    // and the Sliders window. The Soldier window goes one step further, by two widths and three
    // paddings.
    Object& panels =
        addWindow(canvas, "Panels", anchor::topRight, {-windowSize.x - 2 * padding, -padding});
    addDemonstrations(canvas, panels, models);
    addSoldier(
        addWindow(canvas, "Soldier", anchor::topRight, {-2 * windowSize.x - 3 * padding, -padding}),
        models);
}

}  // namespace

void defineWorkbench() {
    scenes().define(sceneName::workbench, buildWorkbench);
}

}  // namespace content

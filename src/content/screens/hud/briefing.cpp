/*
 * Builds the briefing that lies over the HUD before a level, hidden until it is shown. The parts
 * are made here and handed to LevelDescriptionPanel, whose sequence moves several of them in from
 * beyond the left edge, while others ease in by themselves. The mission and level are read from
 * the hub during building, so they must be selected beforehand, but the time limit is read when it
 * is shown. A click anywhere, the keys and the Start button share one action, which asks the HUD
 * to hide the briefing.
 */
#include "content/screens/hud/parts.h"
#include "content/screens/hud/screens.h"
#include "content/screens/kit/ease_in.h"
#include "content/screens/kit/hooks.h"
#include "engine/ui/slider.h"
#include "game/core/game_controller.h"
#include "game/core/missions/vx_game_data_loader_inspector.h"
#include "game/hud/level_description_panel.h"
#include "game/hud/ui_controller.h"
#include "game/level/game_scene_controller.h"

namespace content {

using namespace engine;
using game::LevelDescriptionPanel;
using theme::gap;

namespace {

// The panel's own sequence brings each part in from out of sight, to rest on this margin.
constexpr float margin = 65;
// Shared by the text, the facts and the shade, so a change here keeps the shade as wide as the
// text.
constexpr float columnWidth = 860;
constexpr float numberY = 270;  // From the middle of the screen.
constexpr float numberHeight = 130;
constexpr float footY = 120;

// One line of icon and text. The icon is half a gap narrower than the line is high, and the text
// starts a full gap past that height, which leaves one and a half gaps between them.
Label& addFact(Object& list, const char* icon, Phrase text) {
    constexpr float height = 40;
    Object& line = kit::group(list, "Fact", kit::sized({columnWidth, height}));
    kit::icon(line, icon, Placement::leftStrip(height - gap / 2), theme::amber);
    return kit::label(line, "Text", std::move(text), Placement::inset(height + gap, 0, 0, 0),
                      theme::text::body.aligned(anchor::left));
}

/// The level's goals, beneath the description.
void addFacts(Object& description) {
    const auto* level =
        game::findLevelInTable(game::hub().SelectedMission, game::hub().SelectedLevel);
    // A selection that the table does not hold leaves the briefing without goals but otherwise
    // whole.
    if (!level) return;
    // The negative offset hangs the list below its parent: its 170 units start one gap under the
    // foot of the description. As a child it also moves with it.
    Object& list = kit::column(description, "Facts", Placement::bottomStrip(170, -170 - gap),
                               anchor::topLeft, gap / 2);
    for (const auto& task : level->missionCompleteTasks) {
        addFact(list, "target", task.taskDescription);
    }
}

void addShade(Object& root) {
    // Solid under the whole text column, which long lines fill, and fading out beyond it.
    const Color dark = theme::ink.withAlpha(0.9f);
    // The solid part reaches from the screen's edge to 65 + 860 = 925. The fade takes over there
    // and is 516 wide, so it ends at 1441.
    const float solid = margin + columnWidth;
    kit::picture(root, "Shade", {.color = dark}, Placement::leftStrip(solid));
    kit::picture(root, "Shade", theme::plate::fade(dark, theme::clear),
                 Placement::leftStrip(columnWidth * 0.6f, solid));
}

void addHeading(Object& root, LevelDescriptionPanel& panel) {
    Object& bar = kit::group(
        root, "TopBar",
        {anchor::topLeft, anchor::topLeft, anchor::left, {margin, 100}, {columnWidth, 96}});
    kit::title(bar, "Briefing", {});
    panel.topBar = kit::widgetOf(bar);

    const Vec2 size{columnWidth, numberHeight};
    // An offset of minus its own width puts the group just beyond the left edge, with its right
    // side at 0. The caption starts in the same way.
    Object& number =
        kit::group(root, "LevelNumber", Placement::at(anchor::left, size, {-size.x, numberY}));
    Object& plate = kit::picture(number, "Plate", theme::plate::primary,
                                 Placement::leftStrip(1.3f * numberHeight, margin))
                        .object();
    TextStyle figure = theme::text::number.sized(104).colored(theme::ink);
    figure.lineSpacing = 1;
    // The label starts empty: the panel writes the level's number into it.
    panel.levelHeading = kit::label(plate, "Number", {}, {}, figure);
    panel.levelNumber = kit::widgetOf(number);
}

void addLevelCaption(Object& root, LevelDescriptionPanel& panel) {
    const Vec2 size{columnWidth, numberHeight};
    Object& caption =
        kit::group(root, "LevelCaption", Placement::at(anchor::left, size, {-size.x, numberY}));
    // Keeps the text clear of the number's plate, which is 1.3 * 130 = 169 wide, and adds two
    // gaps.
    const float indent = 1.3f * numberHeight + 2 * gap;
    kit::label(caption, "Mission", tr("Mission {}", game::hub().SelectedMission),
               Placement::inset(indent, 0, 0, numberHeight * 0.6f),
               theme::text::caption.sized(34).aligned(anchor::left));
    kit::label(caption, "Orders", "Your orders",
               Placement::inset(indent, numberHeight * 0.35f, 0, 0),
               theme::text::title.aligned(anchor::left));
    Object& limit = kit::group(
        caption, "TimeLimit",
        Placement::at(anchor::topLeft, {columnWidth, numberHeight * 0.4f}, {indent + 260, 0}));
    Label& time = addFact(limit, "clock", {});
    // The scene controller's time is asked for at each showing, not now, when the level may not
    // have set it yet.
    kit::whenShown(limit, [&time] {
        const auto total = static_cast<int>(game::hub().gameSceneController->totalTime);
        // Fractions of a second are dropped and seconds keep two digits, so 125.9 is shown as
        // 2:05.
        time.setText(fmt::format("{}:{:02}", total / 60, total % 60));
    });
    // The panel moves the whole caption through this field, mission, orders and time limit
    // together.
    panel.levelNumberScale = kit::widgetOf(caption);
}

}  // namespace

void addBriefing(Object& parent, game::UIController& hud) {
    const kit::Action begin = kit::clicking([&hud] { hud.hideDescriptionpanel(); });
    Object& root = kit::hidden(kit::group(parent, "Briefing"));
    kit::freePointer(root);
    // The root covers the screen, so this button takes a click at any point outside the other
    // controls.
    auto& anywhere = root.add<Button>();
    anywhere.keys = {Key::enter, Key::space};
    anywhere.clicked.connect(begin);
    kit::hideWhileShown(root, *hud.withoutIntro);  // The readouts, which it lies over.
    auto& panel = root.add<LevelDescriptionPanel>();

    addShade(root);
    addLevelCaption(root, panel);
    addHeading(root, panel);
    panel.descriptionText = kit::label(
        root, "Description", {}, Placement::at(anchor::left, {columnWidth, 170}, {margin, 80}),
        theme::text::paragraph.sized(40).aligned(anchor::topLeft));
    kit::easeIn(panel.descriptionText->object());
    // The goals go under the description's object, so they ease in along with it.
    addFacts(panel.descriptionText->object());

    const Vec2 buttonSize{570, 104};
    Slider& slider = addSensitivitySlider(
        root,
        Placement::at(anchor::bottomLeft, {buttonSize.x, sensitivityHeight}, {margin, footY + 90}));
    // The value passed is dropped, because sensitivityChanged() takes none. The panel has the
    // slider itself through the field set below.
    slider.changed.connect([&panel](float) { panel.sensitivityChanged(); });
    panel.sensitivity = slider;
    // The slider's parent is eased, not the slider, so that what stands beside it in the same
    // group comes along.
    kit::easeIn(*slider.object().parent());

    // Centred one full width left of the edge, the button spans -855 to -285 and is out of sight
    // until the panel brings it in.
    const auto outside =
        Placement::centredAt(anchor::bottomLeft, buttonSize, {-buttonSize.x, footY});
    Button& start = kit::textButton(root, "Start",
                                    {.text = "Start",
                                     .icon = "play",
                                     .tone = kit::Tone::primary,
                                     .place = outside,
                                     .key = Key::enter},
                                    begin);
    panel.tapToContinue = kit::widgetOf(start.object());
    // Gives the HUD the root to show and hide, which is what the shared action relies on.
    hud.descriptionPanel = root;
}

}  // namespace content

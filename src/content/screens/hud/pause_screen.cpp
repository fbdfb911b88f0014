/*
 * Builds the pause dialog and the out-of-stock prompt, hides both and enters them in the HUD's
 * fields. The pause dialog's root carries the PauseUI, and the menu, the promotions and the
 * sensitivity slider call back into it. The key lists are read from the HUD's layouts and from
 * `withoutIntro`, so both must be filled before the dialog is built.
 */
#include <cctype>

#include "content/screens/hud/parts.h"
#include "content/screens/hud/screens.h"
#include "content/screens/kit/hooks.h"
#include "engine/ui/layout.h"
#include "engine/ui/slider.h"
#include "game/core/constants.h"
#include "game/hud/pause_ui.h"
#include "game/hud/ui_controller.h"

namespace content {

using namespace engine;
using namespace game;
using theme::gap;
using theme::padding;

namespace {

constexpr float menuWidth = 420;
constexpr float keysIndent = menuWidth + 2 * padding;
constexpr Vec2 keyLineSize{400, 44};  // Eleven rows fit.

/// "ChangeWeapon" reads "Change weapon".
std::string inWords(std::string_view name) {
    std::string words{name.substr(0, 1)};
    // The letters are read as unsigned, since std::isupper and std::tolower are undefined for a
    // negative char. Each further capital starts a word, so "HUDMap" reads "H u d map".
    for (const unsigned char letter : name.substr(1)) {
        if (std::isupper(letter)) words += ' ';
        words += static_cast<char>(std::tolower(letter));
    }
    return words;
}

void addKeyLine(Object& list, const std::string& action, std::function<std::string()> key) {
    constexpr float keyWidth = 130;
    // The first line for an action wins, and a later one of the same name is dropped.
    if (list.findChild(action + " key")) return;
    Object& line =
        kit::picture(list, action + " key", theme::plate::flat(theme::steel.withAlpha(0.3f)),
                     kit::sized(keyLineSize))
            .object();
    kit::label(line, "Action", action, Placement::inset(gap, 0, keyWidth + gap, 0),
               theme::text::body.sized(26).aligned(anchor::left));
    kit::keepText(kit::label(line, "KeyName", {}, Placement::rightStrip(keyWidth, gap),
                             theme::text::caption.colored(theme::amber).aligned(anchor::right)),
                  std::move(key));
}

/// Read from the controls themselves, so that the list cannot go out of date.
void listKeys(Object& list, const Object& controls) {
    if (const auto* stick = controls.getInChildren<Joystick>(Search::all)) {
        // The keys are copied when the list is built, so a later change to the stick's keys does
        // not reach this line.
        addKeyLine(list, "Move", [keys = stick->keys] { return stickKeys(keys); });
    }
    for (const Control* control : controls.getAllInChildren<Control>(Search::all)) {
        if (control->keys.empty()) continue;
        // Only the first key is named; further keys of the same control go unlisted.
        addKeyLine(list, inWords(control->object().name),
                   [key = control->keys.front()] { return keyLabel(key); });
    }
}

/// Only the list of the layout in use shows.
void addKeyLists(Object& body, UIController& hud) {
    Object& lists = kit::group(body, "Keys", Placement::inset(keysIndent, 0, 0, 0));
    for (const Ref<Object>& layout : hud.allControllersUI) {
        Object& list = kit::grid(lists, "List", {}, 2, gap / 2);
        list.require<Layout>().align = anchor::topLeft;
        addKeyLine(list, "Look around", [] { return "Mouse"; });
        // The layout's controls come first, so where both have a control of the same name, the
        // layout's key is the one listed.
        listKeys(list, *layout);
        listKeys(list, *hud.withoutIntro);
        // Hooked to the parent, since a list that is switched off could not wake itself. Each
        // showing matches the list to its layout's own active flag.
        kit::whenShown(lists, [&list, layout] { list.setActive(layout->activeSelf()); });
    }
}

void addMenu(Object& body, PauseUI& pause) {
    Object& menu =
        kit::column(body, "Actions", Placement::leftStrip(menuWidth), anchor::top, 1.5f * gap);
    const Placement size = kit::sized({menuWidth, theme::controlHeight});
    kit::textButton(menu, "Resume",
                    {.text = "Resume",
                     .icon = "play",
                     .tone = kit::Tone::primary,
                     .place = size,
                     .key = Key::escape},
                    [&pause] { pause.Resume(); })
        .keys.push_back(Key::enter);
    for (const auto& [action, icon] :
         {std::pair{"Store", "store"}, {"Replay", "replay"}, {"Menu", "home"}}) {
        // `action` is the button's name, its caption and the word UIClicks receives, so rewording
        // it changes what is asked for. The copied pointer is to a literal and outlives the loop.
        kit::textButton(menu, action, {.text = action, .icon = icon, .place = size},
                        [&pause, action = action] { pause.UIClicks(action); });
    }
}

/// A promotion without a link is left out.
void addPromotions(Object& window, PauseUI& pause) {
    constexpr float size = 64;
    Object& row = kit::row(window, "Promotions", Placement::topStrip(size, 1.5f * gap, padding),
                           anchor::right);
    const auto add = [&](const char* name, const char* icon, const std::string& link,
                         void (PauseUI::*open)()) {
        // The link only decides whether there is a button; a press calls the PauseUI method.
        if (link.empty()) return;
        kit::iconButton(row, name, {.icon = icon, .place = kit::sized(Vec2{size})},
                        [&pause, open] { (pause.*open)(); });
    };
    add("Game1", "like", Constants::RATE_US_LINK(), &PauseUI::Game1Pressed);
    add("Game2", "gamepad", Constants::HOT_GAME_LINK2(), &PauseUI::Game2Pressed);
    add("Game3", "gamepad", Constants::HOT_GAME_LINK3(), &PauseUI::Game3Pressed);
}

}  // namespace

void addPauseScreen(Object& parent, UIController& hud) {
    // The menu's 420, two columns of 400, half a gap between them and four paddings: 1220 + gap /
    // 2 + 4 * padding.
    const float width = keysIndent + 2 * keyLineSize.x + gap / 2 + 2 * padding;
    const kit::Dialog dialog = kit::dialog(parent, "PauseScreen", "Paused", {width, 740});
    // Made first, since the callbacks below hold a reference to it.
    auto& pause = kit::hidden(dialog.root).add<PauseUI>();
    addMenu(dialog.body, pause);
    addKeyLists(dialog.body, hud);
    addPromotions(dialog.window, pause);

    Slider& slider = addSensitivitySlider(
        dialog.window,
        Placement::at(anchor::bottomLeft, {menuWidth, sensitivityHeight}, Vec2{padding}));
    // The value is not passed on: PauseUI is given the slider itself, through `sensitivity`.
    slider.changed.connect([&pause](float) { pause.sensitivityChanged(); });
    pause.sensitivity = slider;
    hud.pauseUI = dialog.root;
}

void addStorePrompt(Object& parent, UIController& hud) {
    const kit::Dialog dialog = kit::dialog(parent, "StorePrompt", "Out of stock", {860, 440});
    kit::label(dialog.body, "Message", "You have none left. Visit the store for more?", {},
               theme::text::paragraph.sized(36));
    kit::textButton(dialog.buttons, "Cancel", {.text = "Cancel", .key = Key::escape},
                    kit::clicking([&hud] { hud.storePopUpCancel(); }));
    kit::textButton(
        dialog.buttons, "Store",
        {.text = "Store", .icon = "store", .tone = kit::Tone::primary, .key = Key::enter},
        kit::clicking([&hud] { hud.showStore(); }));
    hud.storePopUpUI = kit::hidden(dialog.root);
}

}  // namespace content

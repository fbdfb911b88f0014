/*
 * Builds the settings page: a sheet with a line for each setting, its caption at the left and its
 * control at the right, and a button to leave. Each control is stored in the SettingsUIController
 * on the page's root, and its change signal calls back into that controller, so this code wires
 * things up but leaves the work to it.
 */
#include "content/screens/kit/choices.h"
#include "content/screens/kit/hooks.h"
#include "content/screens/menus/page.h"
#include "content/screens/menus/panels.h"
#include "game/core/constants.h"
#include "game/menus/settings_ui_controller.h"
#include "game/menus/slider_widgets.h"

namespace content::menus {

using namespace engine;
using game::SettingsUIController;
using theme::padding;

namespace {

constexpr Vec2 lineSize{1120, 120};
constexpr float choiceWidth = 480;

Object& addLine(Object& lines, Phrase text, const std::string& icon) {
    Object& line = kit::picture(lines, "Line", theme::plate::card, kit::sized(lineSize)).object();
    kit::icon(line, icon, Placement::leftStrip(52, padding), theme::amber);
    // The right inset keeps the caption clear of the widest control, 480, with a padding on either
    // side of it.
    kit::label(line, "Caption", std::move(text),
               Placement::inset(112, 0, choiceWidth + 2 * padding, 0),
               theme::text::heading.aligned(anchor::left));
    return line;
}

Placement atRight(Vec2 size) {
    return Placement::at(anchor::right, size, {-padding, 0});
}

void addSensitivity(Object& line, SettingsUIController& settings) {
    constexpr float valueWidth = 100;
    Object& choice = kit::group(line, "Choice", atRight({choiceWidth, 64}));
    Slider& slider = kit::slider(choice, "Sensitivity", Placement::inset(0, 0, valueWidth, 0));
    auto& value = kit::label(choice, "Value", {}, Placement::rightStrip(valueWidth),
                             theme::text::number.aligned(anchor::right))
                      .object()
                      .add<game::SliderText>();
    // Reads the constant and not the slider, so the number shown is the setting itself.
    const auto showValue = [&value] { value.SetText(game::Constants::getSensitivity()); };
    settings.sensitivitySlider = slider;
    slider.changed.connect([&settings, showValue](float) {
        // The controller handles the change before the number is read; the other way round, the
        // text could lag one change behind.
        settings.sensitivityChanged();
        showValue();
    });
    // The text starts empty and the slider may not move at all, so it is filled in on showing too.
    kit::whenShown(choice, showValue);
}

}  // namespace

Object& addSettings(Object& canvas) {
    const Page page = addPage(canvas, "SettingsPanel", "Settings");
    auto& settings = page.root.add<SettingsUIController>();
    // The lines are inset by 1.5 paddings at each side, so 3 paddings on top of a line's width
    // leave exactly 1120 for them.
    Object& sheet = kit::panel(page.stage, "Sheet", kit::sized({lineSize.x + 3 * padding, 744}));
    Object& lines = kit::column(sheet, "Lines", Placement::inset(1.5f * padding));

    settings.Music =
        kit::toggle(addLine(lines, "Music", "music"), "Music", atRight(kit::toggleSize));
    settings.Music->changed.connect([&settings](bool) { settings.MusicClicked(); });
    settings.Sound =
        kit::toggle(addLine(lines, "Sound", "sound"), "Sound", atRight(kit::toggleSize));
    settings.Sound->changed.connect([&settings](bool) { settings.SoundClicked(); });
    addSensitivity(addLine(lines, "Look sensitivity", "mouse"), settings);
    settings.dropdown = kit::languageDropdown(addLine(lines, "Language", "language"), "Language",
                                              atRight({choiceWidth, 76}));
    // The index that the signal brings is dropped, as the controller takes the dropdown itself,
    // read from the field at the time of the change.
    settings.dropdown->changed.connect(
        [&settings](int) { settings.FuctionDropdown(*settings.dropdown); });

    const auto foot = Placement::at(anchor::bottom, theme::buttonSize, {0, 1.5f * padding});
    // The controller goes by the word "Back", not by the caption, so the caption can change
    // without it.
    kit::textButton(sheet, "Done", {"Done", "check", kit::Tone::primary, foot, Key::enter},
                    [&settings] { settings.SettingBtnsClicked("Back"); });
    return page.root;
}

}  // namespace content::menus

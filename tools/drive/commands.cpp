/*
 * Turns one line of a script into a call on the driver. The first word picks an entry from a
 * single table, the entry's parameter text settles how many words may follow, and its function
 * pointer does the work; the help is built from the same table. A command reports failure by
 * throwing an `Error`, and the log is checked once it returns, so that an error the game logged
 * fails the line too. The driver holds the state that lasts from line to line, such as whether the
 * game has started.
 */
#include "commands.h"

#include <fmt/format.h>

#include <algorithm>
#include <string_view>

#include "autoplay/level_commands.h"
#include "content/levels/level_file.h"
#include "content/places/place.h"
#include "content/sounds/all_sounds.h"
#include "driver.h"
#include "engine/audio/wav_file.h"
#include "engine/input/input.h"
#include "engine/platform/error.h"
#include "engine/platform/preferences.h"
#include "engine/render/camera.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_library.h"
#include "gallery/gallery.h"
#include "game/core/game_controller.h"
#include "label_check.h"
#include "level_survey.h"
#include "monkey.h"
#include "roam.h"
#include "screen_search.h"
#include "script.h"
#include "statistics.h"

namespace drive {

using namespace engine;

namespace {

constexpr float usualPatience = 30;  // Seconds.

void wait(Driver& driver, const Arguments& arguments) {
    driver.runSeconds(arguments.seconds(0));
}

// One body serves both `until` and `gone`. The condition is tested before any frame runs, so a
// text that is already there, or already gone, costs no time. The usual 30 s of patience come to
// 900 frames.
template <bool present>
void awaitText(Driver& driver, const Arguments& arguments) {
    const std::string& text = arguments.text(0);
    const float patience = arguments.seconds(1, usualPatience);
    if (driver.runUntil([&] { return isPresent(text) == present; }, patience)) return;
    throw Error("\"{}\" did not {} within {} s", text, present ? "appear" : "go", patience);
}

void tap(Driver& driver, const Arguments& arguments) {
    driver.tap(touchPointOf(arguments.text(0)));
}

template <bool down>
void setKey(Driver& driver, const Arguments& arguments) {
    const std::optional<Key> key = keyNamed(arguments.text(0));
    if (!key) throw Error("unknown key \"{}\"", arguments.text(0));
    // The wheel has no state to hold: going down posts one notch, and letting go posts nothing.
    // Both still run a frame, as they do for any other key.
    if (key != Key::wheelUp && key != Key::wheelDown) {
        input().post(KeyEvent{*key, down});
    } else if (down) {
        input().post(WheelEvent{key == Key::wheelUp ? 1.0f : -1.0f});
    }
    driver.runFrame();
}

void pressKey(Driver& driver, const Arguments& arguments) {
    const float seconds = arguments.seconds(1);
    setKey<true>(driver, arguments);
    // `setKey<true>` has already run one frame with the key down, so that one is taken off. For 1
    // s, 29 more follow, 30 in all, before the frame that sees the release. For 0 s the remainder
    // is negative and runs no frames, which makes one frame the shortest press.
    driver.runSeconds(seconds - Driver::frameLength);
    setKey<false>(driver, arguments);
}

void look(Driver& driver, const Arguments& arguments) {
    const Vec2 counts{arguments.number(0), -arguments.number(1)};
    const Vec2 from = input().hover().value_or(screen().size() * 0.5f);
    // Only the position is clamped to the screen; the counts go out whole, so a look can go on
    // turning when the pointer is at the edge. The second count is negated because the script
    // gives it downwards.
    input().post(MouseMoveEvent{glm::clamp(from + counts, Vec2{}, screen().size()), counts});
    driver.runFrame();
}

void loadScene(Driver& driver, const Arguments& arguments) {
    std::string name = arguments.text(0);
    // Takes the library's own spelling of the name where `sameText` finds a match. A name that
    // matches nothing is passed on as it was written.
    for (const std::string& known : scenes().names()) {
        if (sameText(known, name)) name = known;
    }
    driver.openScene(name);
}

/// Puts a camera of the driver's own in place of the scene's, until the next scene.
void view(Driver& driver, const Arguments& arguments) {
    for (Camera* camera : scene().findAll<Camera>()) camera->setEnabled(false);
    // The script gives yaw before pitch, while `euler` is handed the pitch first, hence number 4
    // before number 3.
    Object& eye =
        scene().create("View", {arguments.number(0), arguments.number(1), arguments.number(2)},
                       euler(arguments.number(4), arguments.number(3), 0));
    eye.add<Camera>();
    driver.runFrame();
}

void survey(Driver&, const Arguments&) {
    const std::vector<std::string> faults = surveyLevel();
    if (!faults.empty()) throw Error("the level has faults:\n  {}", fmt::join(faults, "\n  "));
}

/// A watcher written as x,z or x,y,z, with y above the land. A height of 0, or none, stands him on
/// whatever is there, a roof or the land, as in a level file.
Vec3 watcherAt(std::string_view point, const content::Terrain& land) {
    std::vector<std::string> parts;
    // Each round takes the text up to the next comma, and the last round takes what is left, so
    // "3,2,-7" gives three parts. An empty text gives one empty part, and is refused by the count
    // below.
    for (std::string_view rest = point;;) {
        const std::size_t comma = rest.find(',');
        parts.emplace_back(rest.substr(0, comma));
        if (comma == std::string_view::npos) break;
        rest.remove_prefix(comma + 1);
    }
    // The short form gets a height of 0 in the middle: "3,-7" becomes 3, 0, -7, so that x and z
    // are at the same places in both forms.
    if (parts.size() == 2) parts.insert(parts.begin() + 1, "0");
    if (parts.size() != 3) throw Error("\"{}\" is not x,z or x,y,z", point);
    const Arguments axes(std::move(parts));
    const Vec2 at{axes.number(0), axes.number(2)};
    const float height = axes.number(1);
    // A positive height is added to the land's, so 2 over land at 5 gives a y of 7. Otherwise y
    // stays 0, which is a mark for `hideouts` to find the footing itself, and not a height in the
    // world.
    return {at.x, height > 0 ? height + land.groundAt(at).y : 0, at.y};
}

/// As a point of a level file: with a height above the land when it is on a roof.
void printPoint(Vec3 point, const content::Terrain& land) {
    // Less than 0.3 m above the land counts as standing on it. Over land at 4, a y of 4.2 prints
    // only x and z, while 7.2 prints a height of 3.2. The height is relative, so a printed point
    // can be written back as a watcher.
    const float height = point.y - land.groundAt({point.x, point.z}).y;
    if (height < 0.3f) {
        fmt::print("[{:.1f}, {:.1f}]\n", point.x, point.z);
    } else {
        fmt::print("[{:.1f}, {:.1f}, {:.1f}]\n", point.x, height, point.z);
    }
}

/// Prints the nearest places that `hideouts` finds, as points of a level file.
void printHideouts(Driver&, const Arguments& arguments) {
    constexpr std::size_t shown = 12;
    const auto file = content::levelFile(game::hub().SelectedMission, game::hub().SelectedLevel);
    if (!file) throw Error("no level is open");
    const content::Terrain& land = content::terrainOf((*file)["place"].text());
    std::vector<Vec3> watchers;
    // All the watchers come as one quoted argument, with spaces between the points, so that the
    // optional word after them keeps its fixed place.
    for (const std::string& point : splitWords(arguments.text(3))) {
        watchers.push_back(watcherAt(point, land));
    }
    const bool machine = arguments.count() > 4 && sameText(arguments.text(4), "machine");
    const std::vector<Vec3> found =
        hideouts({arguments.number(0), arguments.number(1)}, arguments.number(2), watchers,
                 machine ? machineNoticedWithin : figureNoticedWithin);
    for (std::size_t i = 0; i < std::min(found.size(), shown); ++i) printPoint(found[i], land);
    if (found.empty()) fmt::print("nowhere\n");
}

void monkey(Driver& driver, const Arguments& arguments) {
    runMonkey(driver, arguments.seconds(0));
}

void saveShot(Driver& driver, const Arguments& arguments) {
    driver.picture().savePng(arguments.text(0));
}

void printTexts(Driver&, const Arguments&) {
    for (const std::string& text : visibleTexts()) fmt::print("{}\n", text);
}

// Shared by `get` and `expect`, so what one prints is just what the other compares. A script can
// therefore expect "(unset)" to check that a key is missing.
std::string preferenceText(const std::string& key) {
    const auto entry = preferences().all().find(key);
    if (entry == preferences().all().end()) return "(unset)";
    return std::visit([](const auto& value) { return fmt::to_string(value); }, entry->second);
}

void printPreference(Driver&, const Arguments& arguments) {
    fmt::print("{}\n", preferenceText(arguments.text(0)));
}

void expectPreference(Driver&, const Arguments& arguments) {
    const std::string value = preferenceText(arguments.text(0));
    if (value == arguments.text(1)) return;
    throw Error("{} is {}, not {}", arguments.text(0), value, arguments.text(1));
}

void setPreference(Driver&, const Arguments& arguments) {
    const std::string& key = arguments.text(0);
    const std::string& type = arguments.text(1);
    // The type has to be named because preferences are stored by type, and the text alone cannot
    // tell whether 1 is meant as an int, a float or a string.
    if (sameText(type, "int")) return preferences().setInt(key, arguments.integer(2));
    if (sameText(type, "float")) return preferences().setFloat(key, arguments.number(2));
    if (sameText(type, "string")) return preferences().setString(key, arguments.text(2));
    throw Error("unknown type \"{}\"; expected int, float or string", type);
}

void printStatistics(Driver& driver, const Arguments&) {
    fmt::print("{}\n", takeStatistics(driver));
}

void gallery(Driver& driver, const Arguments& arguments) {
    saveGallery(driver, arguments.text(0), arguments.textOrEmpty(1));
}

void saveSounds(Driver&, const Arguments& arguments) {
    const std::filesystem::path folder = arguments.text(0);
    std::filesystem::create_directories(folder);
    for (const AudioClip& clip : content::sounds::allSounds()) {
        saveWav(clip.render(), folder / fmt::format("{}.wav", clip.name()));
    }
}

void expectError(Driver& driver, const Arguments& arguments) {
    driver.expectError(arguments.text(0));
}

void restart(Driver& driver, const Arguments& arguments) {
    // The time has to be set before `reopen`, which copies the calendar's present time into the
    // options of the next session. Without an argument, the time the game had reached is carried
    // over. The game itself starts again only with a later line that needs it.
    if (arguments.count() > 0) calendar().set(parseIsoTime(arguments.text(0)));
    driver.reopen();
}

/// Whether a command has the game started first, if no earlier line has.
enum class Needs { game, nothing };

struct Command {
    std::string_view name;
    std::string_view parameters;  ///< One word each; those in brackets may be left out.
    void (*run)(Driver&, const Arguments&);
    std::string_view summary;
    Needs needs = Needs::game;

    // The parameter text is the only record of the count. "TEXT [S]" has two words and one
    // bracket, so it accepts one argument or two; "KEY VALUE" accepts just two. Each optional
    // parameter therefore needs its own bracket and must contain no spaces.
    bool accepts(std::size_t count) const {
        const std::size_t most = splitWords(parameters).size();
        const auto optional = static_cast<std::size_t>(std::ranges::count(parameters, '['));
        return count <= most && count + optional >= most;
    }
    std::string usage() const { return fmt::format("{} {}", name, parameters); }
};

// The help prints the entries in this order. Optional parameters come last, since the functions
// read their arguments by position. `scene` is marked `Needs::nothing` because `openScene` can
// start the game straight in the named scene; starting it beforehand would first spend a frame in
// another one.
constexpr Command commands[] = {
    {"wait", "S", wait, "runs S seconds of frames"},
    {"until", "TEXT [S]", awaitText<true>, "runs until a label, object or scene has TEXT"},
    {"gone", "TEXT [S]", awaitText<false>, "runs until no label, object or scene has TEXT"},
    {"tap", "TEXT", tap, "touches the control with that name or label"},
    {"key", "NAME [S]", pressKey, "holds a key or mouse button (W, Escape, MouseLeft)"},
    {"hold", "NAME", setKey<true>, "holds a key through the lines that follow"},
    {"release", "NAME", setKey<false>, "lets go of a held key"},
    {"look", "DX DY", look, "moves the mouse by that many counts, right and down"},
    {"scene", "NAME", loadScene, "loads a scene", Needs::nothing},
    {"level", "M L", loadLevel, "opens level L of mission M", Needs::nothing},
    {"autoplay", "[S]", autoplay, "plays the level, and fails unless it wins within S seconds"},
    {"fight", "S", fight, "plays for S seconds, whatever comes of it"},
    {"survey", "", survey, "fails if the level's enemies appear or walk where they cannot"},
    {"arrivals", "", [](Driver&, const Arguments&) { watchArrivals(); },
     "fails from now on when an enemy or animal appears in the player's sight, or in scenery"},
    {"hideouts", "X Z RADIUS \"WATCHERS\" [machine]", printHideouts,
     "prints where near X Z one stands, or a machine waits, unseen from every x,z or x,y,z"},
    {"view", "X Y Z YAW PITCH", view,
     "looks from that point instead of through the game's cameras"},
    {"roam", "S",
     [](Driver& driver, const Arguments& arguments) { roam(driver, arguments.seconds(0)); },
     "walks the player about for S seconds, and fails if he falls, leaves or is held"},
    {"monkey", "S", monkey, "taps, goes back and fights at random for S seconds"},
    {"shot", "FILE.png", saveShot, "saves the screen"},
    {"texts", "", printTexts, "prints every visible label"},
    {"check-labels", "", [](Driver&, const Arguments&) { checkLabels(); },
     "fails on a label that is untranslated, clipped or overlapped, in any language"},
    {"watch-texts", "", [](Driver&, const Arguments&) { watchTexts(); },
     "fails from now on when a text without a translation shows"},
    {"get", "KEY", printPreference, "prints a preference"},
    {"expect", "KEY VALUE", expectPreference, "fails unless get would print VALUE"},
    {"set", "KEY int|float|string VALUE", setPreference, "writes a preference", Needs::nothing},
    {"stats", "", printStatistics, "prints the cost of the frames since the last stats"},
    {"gallery", "DIR [NAME]", gallery, "saves sheets of models, clips and icons", Needs::nothing},
    {"sounds", "DIR", saveSounds, "saves every sound as a WAV file", Needs::nothing},
    {"expect-error", "TEXT", expectError, "allows logged errors that have TEXT", Needs::nothing},
    {"restart", "[ISO-TIME]", restart, "quits, to start again with the next line", Needs::nothing},
};

}  // namespace

void runLine(Driver& driver, std::string_view line) {
    const std::vector<std::string> words = splitWords(line);
    if (words.empty()) return;
    const Command* command = std::ranges::find_if(
        commands, [&](const Command& other) { return sameText(other.name, words.front()); });
    if (command == std::end(commands)) throw Error("unknown command \"{}\"", words.front());

    const Arguments arguments({words.begin() + 1, words.end()});
    if (!command->accepts(arguments.count())) throw Error("expected {}", command->usage());
    // This comes after the checks on name and count, so a mistyped line fails without the cost of
    // starting the game.
    if (command->needs == Needs::game && !driver.started()) driver.start();
    command->run(driver, arguments);
    // `runFrame` checks the log itself, but a command can also cause an error outside a frame, as
    // when `restart` closes the session. Checking here ties it to the line that ran.
    driver.checkLog();
}

std::string commandHelp() {
    std::string help = "Commands, one a line:";
    for (const Command& command : commands) {
        // Pads the usage to 31 columns to line the summaries up; a longer usage, such as that of
        // `hideouts`, pushes its own summary to the right.
        help += fmt::format("\n  {:<31} {}", command.usage(), command.summary);
    }
    return help;
}

}  // namespace drive

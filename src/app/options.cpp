/*
 * Turns the command lines of the windowed game and of the scripted driver into option structs.
 * Each public function binds a parser to a struct of defaults, adds the shared options and then
 * its own, and lets parse write the values. An empty result means that a text such as the help was
 * printed instead; a mistake comes out as an Error.
 */
#include "app/options.h"

#include <CLI/CLI.hpp>
#include <sstream>

#include "engine/platform/error.h"

namespace app {

using engine::Error;

namespace {

engine::Screen parseSize(const std::string& text) {
    constexpr engine::Screen smallest{320, 240};
    constexpr engine::Screen largest{7680, 4320};
    std::istringstream stream(text);
    engine::Screen size;
    char by = 0;
    // In 1280x720 the last read reaches the end of the text. 1280x720p fits up to the p but leaves
    // the stream short of its end, so it is refused; 1280x fails at the second number.
    if (!(stream >> size.width >> by >> size.height) || by != 'x' || !stream.eof() ||
        size.width < smallest.width || size.height < smallest.height ||
        size.width > largest.width || size.height > largest.height) {
        throw Error("--size takes WIDTHxHEIGHT from {}x{} to {}x{}, not \"{}\"", smallest.width,
                    smallest.height, largest.width, largest.height, text);
    }
    return size;
}

void addSessionOptions(CLI::App& parser, SessionOptions& options) {
    parser.set_version_flag("--version", "Dustline " DUSTLINE_VERSION);
    parser.add_option("--profile", options.profile, "Keep the saved game in this folder")
        ->type_name("DIR");
    parser.add_option("--data", options.data, "Read the game's data from this folder")
        ->type_name("DIR");
    // The callback runs during the parsing, after this function has returned. The captured
    // reference still holds then, as it leads to the caller's struct and not to a local.
    parser
        .add_option_function<std::string>(
            "--size", [&](const std::string& text) { options.size = parseSize(text); },
            "Size of the picture (1280x720)")
        ->type_name("WxH");
    parser.add_flag("--dev-keys", options.devKeys, "Hear the developers' test keys");
}

/// False when the arguments only asked for a text, which has been printed.
bool parse(CLI::App& parser, int count, const char* const* arguments) {
    // CLI11 reports --help and --version by throwing a Success, which is itself a ParseError, so
    // it has to be caught first.
    try {
        parser.parse(count, arguments);
        return true;
    } catch (const CLI::Success& request) {
        parser.exit(request);
        return false;
    } catch (const CLI::ParseError& mistake) {
        throw Error("{} (see --help)", mistake.what());
    }
}

}  // namespace

std::optional<WindowOptions> parseWindowOptions(int count, const char* const* arguments) {
    WindowOptions options;
    CLI::App parser("Dustline, a desert shooter.", "dustline");
    addSessionOptions(parser, options.session);
    parser.add_flag("--fullscreen", options.fullscreen, "Fill the screen (F11 switches)");
    parser.add_option("--scene", options.scene, "Start in this scene")->type_name("NAME");
    if (!parse(parser, count, arguments)) return std::nullopt;
    return options;
}

std::optional<DriverOptions> parseDriverOptions(int count, const char* const* arguments,
                                                const std::string& commandHelp) {
    DriverOptions options;
    CLI::App parser("Plays Dustline from a script, with no window or sound.", "dustline-drive");
    parser.footer(commandHelp);
    addSessionOptions(parser, options.session);
    // Offered only here, as the windowed game draws a new seed at each launch.
    parser.add_option("--seed", options.session.seed, "Seed of all chance (1)")->type_name("N");
    parser
        .add_option_function<std::string>(
            "--now",
            [&](const std::string& text) { options.session.now = engine::parseIsoTime(text); },
            "Date and time at the start (2026-01-01T12:00:00Z)")
        ->type_name("ISO-TIME");
    parser.add_flag("--draw", options.drawEveryFrame, "Draw every frame");
    parser.add_option("SCRIPT", options.script, "The script's file, or - for the standard input");
    if (!parse(parser, count, arguments)) return std::nullopt;
    // Tested only once parse has said to go on, so that --help works without a script.
    if (options.script.empty()) throw Error("name a script, or - to read one (see --help)");
    return options;
}

}  // namespace app

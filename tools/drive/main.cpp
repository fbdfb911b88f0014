/*
 * Carries out a script line by line on a single driver, reading standard input if the script is
 * named "-" and a file otherwise. The first line to fail ends the run, with an error that gives
 * its number and the labels then on screen. The driver is finished only after every line has
 * succeeded.
 */
#include <cstdio>
#include <iostream>
#include <sstream>

#include "app/terminal.h"
#include "commands.h"
#include "driver.h"
#include "engine/platform/error.h"
#include "screen_search.h"

namespace {

/// Lines are carried out as they arrive, so a script can be typed or piped in as it goes.
void runScript(drive::Driver& driver, std::istream& script) {
    std::string line;
    for (int number = 1; std::getline(script, line); ++number) {
        try {
            drive::runLine(driver, line);
            // Output to a pipe is held back in a buffer, so without this a program feeding lines
            // in would wait for its answer.
            std::fflush(stdout);
        } catch (const std::exception& failure) {
            std::string report = fmt::format("line {}: {}", number, failure.what());
            // A line can fail before the driver has started, when there is no screen to read
            // labels from.
            const auto texts =
                driver.started() ? drive::visibleTexts() : std::vector<std::string>{};
            if (!texts.empty()) report += "\nvisible labels:";
            for (const std::string& text : texts) report += "\n  " + text;
            throw engine::Error("{}", report);
        }
    }
}

void drivePlay(const app::DriverOptions& options) {
    const bool piped = options.script == "-";
    std::istringstream file(piped ? "" : engine::readFile(options.script));
    drive::Driver driver(options);
    runScript(driver, piped ? std::cin : file);
    driver.finish();
}

}  // namespace

int main(int count, char** arguments) {
    return app::runProgram("dustline-drive", [&] {
        const auto options = app::parseDriverOptions(count, arguments, drive::commandHelp());
        if (options) drivePlay(*options);
    });
}

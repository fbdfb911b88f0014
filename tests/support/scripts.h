#pragma once

#include <sstream>
#include <string>

#include "drive/commands.h"
#include "engine/platform/error.h"

/// Runs the lines of a driver script. The first that fails is an `Error` that quotes it.
inline void runScript(drive::Driver& driver, const std::string& script) {
    std::istringstream lines(script);
    for (std::string line; std::getline(lines, line);) {
        try {
            drive::runLine(driver, line);
        } catch (const engine::Error& failure) {
            throw engine::Error("{}: {}", line, failure.what());
        }
    }
}

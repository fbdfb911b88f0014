#pragma once

#include <string>
#include <string_view>

namespace drive {

class Driver;

/// Carries out one line of a script. Whatever goes wrong is an `Error`.
void runLine(Driver& driver, std::string_view line);

/// A line on each command.
std::string commandHelp();

}  // namespace drive

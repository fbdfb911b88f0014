#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace app {

/// Runs a program and gives its exit status. Warnings and errors go to the standard error stream,
/// and so does the rest of the log if DUSTLINE_LOG is set. What it throws becomes one line there,
/// and is also handed to `failed` if there is one.
int runProgram(std::string_view name, const std::function<void()>& program,
               const std::function<void(const std::string&)>& failed = {});

}  // namespace app

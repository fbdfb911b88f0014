#pragma once

#include <string>

namespace game {

/// Where a phone keeps a program's documents: beside the folder that holds its "/data".
std::string documentsPath();

}  // namespace game

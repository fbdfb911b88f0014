#pragma once

#include <string>

namespace drive {

class Driver;

/// One line of JSON on the frames since the last call. If none was drawn, one is drawn now.
std::string takeStatistics(Driver& driver);

}  // namespace drive

#pragma once

#include <span>
#include <string>

namespace drive {

class Driver;

/// The smallest sample that `fraction` of them do not exceed; 0 when there are none.
double percentile(std::span<const double> samples, double fraction);
double residentMebibytes();

/// One line of JSON on the frames since the last call. If none was drawn, one is drawn now.
std::string takeStatistics(Driver& driver);

}  // namespace drive

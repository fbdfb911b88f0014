#pragma once

#include <string>
#include <vector>

#include "row.h"

/// The launch, "testlevel" and each level, if `filter` is found in its subject. Each is played in a
/// process of its own, for its memory to be its own; so this must come before anything starts a
/// thread.
std::vector<Row> measurePlay(const std::string& filter);

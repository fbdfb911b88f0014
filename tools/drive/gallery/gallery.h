#pragma once

#include <string>
#include <string_view>

namespace drive {

class Driver;

/// Saves contact sheets into `folder`, of whatever has `filter` in its own or its sheet's name.
/// It needs the scene to itself, so a running game is quit first.
void saveGallery(Driver& driver, const std::string& folder, std::string_view filter);

}  // namespace drive

#pragma once

#include <array>
#include <string_view>

namespace game {

/// The kind, type and behaviour in an id such as "1_2_1". Anything but three 16-bit numbers is an
/// `Error`.
std::array<int, 3> splitModelId(std::string_view id);

}  // namespace game

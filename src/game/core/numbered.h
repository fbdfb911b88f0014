#pragma once

#include <cstddef>

namespace game {

/// Missions, levels and stages count from 1. Gives that entry of `list`, or null if there is none.
template <class List>
auto* numbered(List& list, int number) {
    const bool exists = number >= 1 && static_cast<std::size_t>(number) <= list.size();
    return exists ? &list[number - 1] : nullptr;
}

}  // namespace game

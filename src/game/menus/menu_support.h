#pragma once

#include <vector>

#include "engine/scene/object.h"

namespace game {

using ObjectList = std::vector<engine::Ref<engine::Object>>;

/// Shows the entry at `index`, if there is one, and hides the others. Null entries are passed over.
void showOnly(const ObjectList& objects, int index);

/// `index` brought within 0 to `count` - 1, as a list that is browsed in a circle needs.
inline int wrappedIndex(int index, int count) {
    return (index % count + count) % count;
}

/// Opens the panel that offers a video for cash, over `screen` and its siblings.
engine::Object& showNotEnoughCash(engine::Object& screen);

}  // namespace game

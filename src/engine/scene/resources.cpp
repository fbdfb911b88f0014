/*
 * Makes resources by path when first asked, and keeps them.
 */
#include "engine/scene/resources.h"

namespace engine {

const std::any* Resources::made(std::string_view path) {
    const auto match = entries_.find(path);
    if (match == entries_.end()) return nullptr;
    Entry& entry = match->second;
    // If `make` throws, the next request tries again.
    if (!entry.value.has_value()) entry.value = entry.make();
    return &entry.value;
}

}  // namespace engine

#include "engine/scene/resources.h"

namespace engine {

std::vector<std::string> Resources::paths() const {
    std::vector<std::string> paths;
    for (const auto& [path, entry] : entries_) paths.push_back(path);
    return paths;
}

const std::any* Resources::made(std::string_view path) {
    const auto match = entries_.find(path);
    if (match == entries_.end()) return nullptr;
    Entry& entry = match->second;
    if (!entry.value.has_value()) entry.value = entry.make();
    return &entry.value;
}

}  // namespace engine

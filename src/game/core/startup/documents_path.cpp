/*
 * Cuts five characters and then the last folder from the data root: "/a/b.app/data" becomes
 * "/a/b.app", then "/a", and gives "/a/Documents".
 */
#include "game/core/startup/documents_path.h"

#include <algorithm>

#include "engine/platform/data_folder.h"

namespace game {

std::string documentsPath() {
    constexpr std::size_t dataSuffixLength = 5;
    std::string path = engine::dataFolder().root();
    // The `min` keeps a shorter root from wrapping the unsigned size.
    path.resize(path.size() - std::min(path.size(), dataSuffixLength));
    return path.substr(0, path.rfind('/')) + "/Documents";
}

}  // namespace game

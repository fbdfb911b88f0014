#include "engine/platform/data_folder.h"

#include <algorithm>
#include <filesystem>

#include "engine/platform/error.h"
#include "engine/platform/files.h"

namespace engine {

namespace fs = std::filesystem;

namespace {

/// An installation keeps its data at a fixed place relative to the program, and a build tree
/// holds a link to the sources' folder, beside the programs or one level above them.
std::string findDataFolder() {
    const fs::path programs = fs::read_symlink("/proc/self/exe").parent_path();
    for (const char* place : {INSTALLED_DATA_FOLDER, "data", "../data"}) {
        if (fs::is_directory(programs / place)) return fs::canonical(programs / place);
    }
    throw Error("cannot find the data folder from {}; name it with --data", programs.string());
}

}  // namespace

DataFolder::DataFolder() : root_(findDataFolder()) {}

DataFolder::DataFolder(const std::string& root) : root_(fs::absolute(root)) {
    if (!fs::is_directory(root_)) throw Error("there is no data folder at {}", root);
}

std::string DataFolder::path(std::string_view name) const {
    return fmt::format("{}/{}", root_, name);
}

bool DataFolder::exists(std::string_view name) const {
    return fileExists(path(name));
}

std::string DataFolder::read(std::string_view name) const {
    return readFile(path(name));
}

std::vector<std::string> DataFolder::list(std::string_view folder,
                                          std::string_view extension) const {
    std::vector<std::string> names;
    if (!fs::is_directory(path(folder))) return names;
    for (const fs::directory_entry& entry : fs::directory_iterator(path(folder))) {
        if (entry.path().extension() == extension) names.push_back(entry.path().stem());
    }
    std::ranges::sort(names);
    return names;
}

}  // namespace engine

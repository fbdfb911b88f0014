#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/shared.h"

namespace engine {

/// The read-only files that ship with the game. Names are relative, such as "icons/pause.svg".
class DataFolder {
public:
    /// Finds the folder from the program's own place, installed or in a build tree.
    DataFolder();
    /// A folder that does not exist is an `Error`.
    explicit DataFolder(const std::string& root);

    const std::string& root() const { return root_; }
    std::string path(std::string_view name) const;
    bool exists(std::string_view name) const;
    /// The whole file. One that cannot be read is an `Error`.
    std::string read(std::string_view name) const;
    /// The sorted names, without folder or extension, of the files such as ("icons", ".svg").
    std::vector<std::string> list(std::string_view folder, std::string_view extension) const;

private:
    std::string root_;
};

inline DataFolder& dataFolder() {
    return shared<DataFolder>();
}

}  // namespace engine

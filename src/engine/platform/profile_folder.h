#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/scene/shared.h"

namespace engine {

class TemporaryFolder;

/// The player's own, writable folder. Only one running game can hold it, where its file system has
/// locks. A name that would lead out of the folder is an `Error`.
class ProfileFolder {
public:
    /// A fresh folder that is removed with the engine.
    ProfileFolder();
    /// Creates the folder if need be. One that another game holds is an `Error`.
    explicit ProfileFolder(const std::string& root);
    ~ProfileFolder();
    ProfileFolder(const ProfileFolder&) = delete;
    ProfileFolder& operator=(const ProfileFolder&) = delete;

    /// Where the desktop keeps the data of the program `name`.
    static std::string usualPlace(std::string_view name);

    const std::string& root() const { return root_; }
    std::string path(std::string_view name) const;
    bool exists(std::string_view name) const;
    /// The whole file. One that cannot be read is an `Error`.
    std::string read(std::string_view name) const;
    /// Replaces the file whole or not at all. A failure is an `Error`.
    void write(std::string_view name, std::string_view content) const;

private:
    std::unique_ptr<TemporaryFolder> temporary_;
    std::string root_;
    int lock_ = -1;  ///< A descriptor, so the lock ends with the process however that ends.
};

inline ProfileFolder& profileFolder() {
    return shared<ProfileFolder>();
}

}  // namespace engine

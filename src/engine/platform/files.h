#pragma once

#include <string>
#include <string_view>

namespace engine {

/// False too for a path that cannot be examined, or that names a folder.
bool fileExists(const std::string& path);

/// The whole file. One that cannot be read is an `Error`.
std::string readFile(const std::string& path);

/// Replaces the file whole or not at all, even if the power fails. A failure is an `Error`.
void writeFile(const std::string& path, std::string_view content);

/// Makes the folder and its parents, unless they exist. A failure is an `Error`.
void createFolder(const std::string& path);

/// A new, private folder that is removed with everything in it when this ends.
class TemporaryFolder {
public:
    TemporaryFolder();
    ~TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    const std::string& path() const { return path_; }

private:
    std::string path_;
};

}  // namespace engine

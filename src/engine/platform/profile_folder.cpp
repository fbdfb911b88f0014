/*
 * Gives the game one folder for its files and turns names into paths inside it. A folder that is
 * named is locked until the destructor closes the descriptor, while a temporary one needs no lock.
 * Reading, writing and looking for a file all go through `path`, which refuses a bad name before
 * the disk is touched.
 */
#include "engine/platform/profile_folder.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>

#include "engine/platform/error.h"
#include "engine/platform/files.h"
#include "engine/platform/log.h"

namespace engine {

namespace fs = std::filesystem;

// `root_` reads `temporary_`, so it must stay declared after it.
ProfileFolder::ProfileFolder()
    : temporary_(std::make_unique<TemporaryFolder>()), root_(temporary_->path()) {}

// Made absolute, so that a later change of working directory does not move the profile.
ProfileFolder::ProfileFolder(const std::string& root) : root_(fs::absolute(root)) {
    createFolder(root_);
    // The folder itself is locked: that needs no room on the disk.
    lock_ = open(root_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (lock_ < 0) throw Error("cannot open the profile {}: {}", root_, std::strerror(errno));
    if (flock(lock_, LOCK_EX | LOCK_NB) == 0) return;
    if (errno == EWOULDBLOCK) {
        // The destructor does not run when a constructor throws, so the descriptor is closed here.
        close(lock_);
        throw Error("another copy of the game is using the profile {}", root_);
    }
    // Some network folders have no locks; the game is still played there.
    logWarning("cannot lock the profile {}, so a second copy of the game would not be kept out: {}",
               root_, std::strerror(errno));
}

ProfileFolder::~ProfileFolder() {
    if (lock_ >= 0) close(lock_);
}

std::string ProfileFolder::usualPlace(std::string_view name) {
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    // A relative XDG_DATA_HOME is passed over for HOME: /home/user gives /home/user/.local/share/
    // and the name.
    if (dataHome && dataHome[0] == '/') return fmt::format("{}/{}", dataHome, name);
    const char* home = std::getenv("HOME");
    if (home && home[0] != '\0') return fmt::format("{}/.local/share/{}", home, name);
    throw Error("there is no home folder to keep the profile in; name a place with --profile");
}

std::string ProfileFolder::path(std::string_view name) const {
    // Normalised first, so that "a/../../b" shows itself as "../b" and is refused, while "a/../b"
    // is simply "b". The test for empty must precede the look at the first part.
    const fs::path relative = fs::path(name).lexically_normal();
    if (relative.empty() || relative.is_absolute() || *relative.begin() == "..") {
        throw Error("\"{}\" is not a name inside the profile", name);
    }
    return root_ / relative;
}

bool ProfileFolder::exists(std::string_view name) const {
    return fileExists(path(name));
}

std::string ProfileFolder::read(std::string_view name) const {
    return readFile(path(name));
}

void ProfileFolder::write(std::string_view name, std::string_view content) const {
    const fs::path file = path(name);
    // A name such as "a/b.txt" needs its folder "a" before the file can be written.
    createFolder(file.parent_path());
    writeFile(file, content);
}

}  // namespace engine

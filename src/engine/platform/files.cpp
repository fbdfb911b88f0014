/*
 * Reads files whole, and replaces them by writing a draft and renaming it over the target, so that
 * a failed write leaves the old content in place. Failures become an `Error`, except in
 * `fileExists` and in the clean-up of a temporary folder, which ignore them.
 */
#include "engine/platform/files.h"

#include <fcntl.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>

#include "engine/platform/error.h"

namespace engine {

namespace {

struct CloseFile {
    void operator()(std::FILE* file) const { std::fclose(file); }
};
using File = std::unique_ptr<std::FILE, CloseFile>;

bool writeDurably(const std::string& path, std::string_view content) {
    const File file(std::fopen(path.c_str(), "wbe"));
    if (!file) return false;
    // Written as one item, so the result is 1 or a failure. Empty content is skipped because
    // `fwrite` would return 0 for it.
    if (!content.empty() && std::fwrite(content.data(), content.size(), 1, file.get()) != 1) {
        return false;
    }
    // The flush must come first: `fsync` only covers what has left the stream's own buffer.
    return std::fflush(file.get()) == 0 && fsync(fileno(file.get())) == 0;
}

}  // namespace

bool fileExists(const std::string& path) {
    std::error_code ignored;
    return std::filesystem::is_regular_file(path, ignored);
}

std::string readFile(const std::string& path) {
    const File file(std::fopen(path.c_str(), "rbe"));
    std::string content;
    std::array<char, 16384> block;
    while (file && !std::feof(file.get()) && !std::ferror(file.get())) {
        content.append(block.data(), std::fread(block.data(), 1, block.size(), file.get()));
    }
    // A folder may open without complaint, but reading it fails, so it ends here too.
    if (!file || std::ferror(file.get())) {
        throw Error("cannot read {}: {}", path, std::strerror(errno));
    }
    return content;
}

void writeFile(const std::string& path, std::string_view content) {
    // In the same folder as the target, since a rename cannot cross file systems.
    const std::string draft = path + ".new";
    if (writeDurably(draft, content) && std::rename(draft.c_str(), path.c_str()) == 0) return;
    // Saved first, because `unlink` may overwrite it.
    const int reason = errno;
    unlink(draft.c_str());
    throw Error("cannot write {}: {}", path, std::strerror(reason));
}

void createFolder(const std::string& path) {
    std::error_code failure;
    std::filesystem::create_directories(path, failure);
    if (failure) throw Error("cannot create the folder {}: {}", path, failure.message());
}

TemporaryFolder::TemporaryFolder() : path_(std::filesystem::temp_directory_path() / "game-XXXXXX") {
    // Replaces the X's in `path_` itself, which then holds the folder's real name.
    if (!mkdtemp(path_.data())) throw Error("cannot create {}: {}", path_, std::strerror(errno));
}

TemporaryFolder::~TemporaryFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

}  // namespace engine

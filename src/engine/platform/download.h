#pragma once

#include <cstddef>
#include <memory>
#include <string>

namespace engine {

struct DownloadLimits {
    std::size_t bytes = 8 << 20;
    float seconds = 30;  ///< Of the machine's clock, for the whole transfer.
};

/// Fetches one text over http or https, with certificates verified, and never blocks a frame.
/// Any other scheme, an HTTP error status and a limit passed are all failures.
/// Destroying it abandons the transfer.
class Download {
public:
    explicit Download(const std::string& address, DownloadLimits limits = {});
    ~Download();
    Download(Download&&) noexcept;
    Download& operator=(Download&&) noexcept;

    bool done() const;
    /// 0..1; 0 for as long as the server has not said how much is coming.
    float progress() const;
    bool failed() const { return !error().empty(); }
    /// Empty unless it is done and has failed.
    std::string error() const;
    /// Empty unless it is done and has succeeded.
    std::string text() const;

private:
    struct Transfer;
    std::unique_ptr<Transfer> transfer_;
};

}  // namespace engine

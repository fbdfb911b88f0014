/*
 * Fetches a text with libcurl on a worker thread while the owner polls for the result. The
 * constructor sets up the request and then starts the worker; `run` drives the transfer, `receive`
 * gathers the body, and `conclude` settles the outcome and sets `done`. The texts need no lock
 * because `Download` reads them only once that atomic flag is set.
 */
#include "engine/platform/download.h"

#include <curl/curl.h>

#include <array>
#include <atomic>
#include <thread>

namespace engine {

/// Runs on a thread of its own, which alone touches the texts until it sets `done`.
struct Download::Transfer {
    Transfer(const std::string& address, DownloadLimits limits) : mostBytes(limits.bytes) {
        configure(address, limits.seconds);
        // Started last: from here on the worker uses the request handle, which `configure` must
        // have finished with.
        worker = std::jthread([this](const std::stop_token& stop) { run(stop); });
    }

    void configure(const std::string& address, float seconds);
    void run(const std::stop_token& stop);
    void conclude(CURLcode result);
    static std::size_t receive(char* bytes, std::size_t, std::size_t count, void* self);

    std::size_t mostBytes;
    std::string text;
    std::string error;
    std::array<char, CURL_ERROR_SIZE> detail{};
    std::atomic<float> progress = 0;
    std::atomic<bool> done = false;
    std::unique_ptr<CURL, void (*)(CURL*)> request{curl_easy_init(), curl_easy_cleanup};
    std::jthread worker;  ///< Last, so that it has stopped before the rest is destroyed.
};

void Download::Transfer::configure(const std::string& address, float seconds) {
    constexpr const char* webOnly = "http,https";
    CURL* handle = request.get();
    curl_easy_setopt(handle, CURLOPT_URL, address.c_str());
    curl_easy_setopt(handle, CURLOPT_PROTOCOLS_STR, webOnly);
    // Redirects have a protocol list of their own, so the rule is set for both.
    curl_easy_setopt(handle, CURLOPT_REDIR_PROTOCOLS_STR, webOnly);
    curl_easy_setopt(handle, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(handle, CURLOPT_MAXREDIRS, 5L);
    curl_easy_setopt(handle, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(handle, CURLOPT_SSL_VERIFYHOST, 2L);
    // In milliseconds: 2.5 seconds become 2500. Curl takes 0 as no limit at all.
    curl_easy_setopt(handle, CURLOPT_TIMEOUT_MS, static_cast<long>(seconds * 1000));
    // Keeps curl from using signals for its timeouts, which does not suit a program with several
    // threads.
    curl_easy_setopt(handle, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(handle, CURLOPT_QUICK_EXIT, 1L);  // Never wait for a slow name look-up.
    curl_easy_setopt(handle, CURLOPT_ERRORBUFFER, detail.data());
    curl_easy_setopt(handle, CURLOPT_WRITEFUNCTION, &Transfer::receive);
    curl_easy_setopt(handle, CURLOPT_WRITEDATA, this);
}

void Download::Transfer::run(const std::stop_token& stop) {
    const std::unique_ptr<CURLM, CURLMcode (*)(CURLM*)> driver(curl_multi_init(),
                                                               curl_multi_cleanup);
    // Cuts the poll below short when a stop is requested; otherwise the destructor could wait up
    // to a second for it. Declared after `driver`, so that it is gone before the driver is cleaned
    // up.
    const std::stop_callback wake(stop, [&] { curl_multi_wakeup(driver.get()); });
    curl_multi_add_handle(driver.get(), request.get());
    int running = 0;
    while (curl_multi_perform(driver.get(), &running) == CURLM_OK && running > 0 &&
           !stop.stop_requested()) {
        curl_multi_poll(driver.get(), nullptr, 0, 1000, nullptr);
    }
    int unread = 0;
    const CURLMsg* outcome = curl_multi_info_read(driver.get(), &unread);
    // There is no message if the loop ended before the transfer did, as after a stop, so that
    // counts as aborted.
    conclude(outcome ? outcome->data.result : CURLE_ABORTED_BY_CALLBACK);
    curl_multi_remove_handle(driver.get(), request.get());
}

void Download::Transfer::conclude(CURLcode result) {
    long status = 0;
    curl_easy_getinfo(request.get(), CURLINFO_RESPONSE_CODE, &status);
    // Curl reports this when `receive` accepts fewer bytes than it was given, which it does only
    // at the size limit.
    if (result == CURLE_WRITE_ERROR) {
        error = "the file is larger than " + std::to_string(mostBytes) + " bytes";
    } else if (result != CURLE_OK) {
        // Curl may leave the detail empty, and then its general text for the code is used.
        error = detail[0] != '\0' ? detail.data() : curl_easy_strerror(result);
    } else if (status / 100 != 2) {
        error = "the server answered with status " + std::to_string(status);
    }
    // Drops a partial body or the server's error page, so that a failure never comes with a text.
    if (!error.empty()) text.clear();
    progress = 1;
    // Must stay last: it hands `text` and `error` over to the other thread.
    done = true;
}

std::size_t Download::Transfer::receive(char* bytes, std::size_t, std::size_t count, void* self) {
    Transfer& transfer = *static_cast<Transfer*>(self);
    // Exactly `mostBytes` is still allowed: with a limit of 10 and 8 held, 2 more fit and 3 end
    // the transfer.
    if (transfer.text.size() + count > transfer.mostBytes) return 0;
    transfer.text.append(bytes, count);

    curl_off_t total = 0;
    curl_easy_getinfo(transfer.request.get(), CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &total);
    // Curl gives -1 for an unknown length, and the progress then stays as it was.
    if (total > 0) {
        transfer.progress = static_cast<float>(transfer.text.size()) / static_cast<float>(total);
    }
    return count;
}

// The transfer lives on the heap, so moving a `Download` leaves the address that curl and the
// worker hold unchanged.
Download::Download(const std::string& address, DownloadLimits limits)
    : transfer_(std::make_unique<Transfer>(address, limits)) {}

Download::~Download() = default;
Download::Download(Download&&) noexcept = default;
Download& Download::operator=(Download&&) noexcept = default;

bool Download::done() const {
    return transfer_->done;
}
float Download::progress() const {
    return transfer_->progress;
}
std::string Download::error() const {
    return done() ? transfer_->error : "";
}
std::string Download::text() const {
    return done() ? transfer_->text : "";
}

}  // namespace engine

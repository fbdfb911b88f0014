/*
 * Fetches from a small server on this machine and checks the text, progress and error a Download
 * ends with. Downloads go on by themselves once made, so the tests poll done() or progress() and
 * yield between looks. Raw responses are used where a redirect or an unfinished body is needed.
 */
#include "engine/platform/download.h"

#include <gmock/gmock.h>

#include "support/loopback_server.h"

namespace engine {
namespace {

using testing::HasSubstr;

Download finished(const std::string& address, DownloadLimits limits = {}) {
    Download download(address, limits);
    while (!download.done()) std::this_thread::yield();
    return download;
}

std::string redirectTo(const std::string& address) {
    return "HTTP/1.1 302 -\r\nConnection: close\r\nContent-Length: 0\r\nLocation: " + address +
           "\r\n\r\n";
}

// Promises 8 bytes and sends 4, so a client is left waiting at half progress.
constexpr const char* halfAResponse = "HTTP/1.1 200 -\r\nContent-Length: 8\r\n\r\nhalf";

TEST(DownloadTest, FetchesATextThroughARedirect) {
    LoopbackServer server;
    const std::string text(100'000, 'x');
    // The arguments run from the inside out: /b is served first, and its address goes into the
    // redirect served at /a.
    const Download download = finished(server.serveRaw("/a", redirectTo(server.serve("/b", text))));
    EXPECT_EQ(download.error(), "");
    EXPECT_EQ(download.text(), text);
    EXPECT_EQ(download.progress(), 1);
}

TEST(DownloadTest, ShowsProgressAndCanBeAbandoned) {
    LoopbackServer server;
    const Download download(server.serveRaw("/slow", halfAResponse));
    while (download.progress() == 0 && !download.done()) std::this_thread::yield();
    EXPECT_EQ(download.progress(), 0.5f);
    EXPECT_FALSE(download.done());
    // The four bytes received are not shown as text. The unfinished download is then destroyed
    // before the server, which was declared first.
    EXPECT_EQ(download.text(), "");
}

TEST(DownloadTest, AFailureGivesItsReasonAndNoText) {
    LoopbackServer server;
    // Covers refusals by the server, by the limits and by the kind of address. Ten bytes exceed
    // the limit of 9, /loop redirects to itself, and a file address is refused both when given
    // directly and when reached through a redirect.
    const struct {
        std::string address;
        const char* reason;
        DownloadLimits limits = {};
    } cases[] = {
        {server.address("/missing"), "404"},
        {server.serve("/broken", "Sorry", 500), "500"},
        {server.serve("/large", "0123456789"), "larger than 9", {.bytes = 9}},
        {server.serveRaw("/slow", halfAResponse), "time", {.seconds = 0.1f}},
        {server.serveRaw("/loop", redirectTo("/loop")), "redirects"},
        {"file:///etc/passwd", "file"},
        {server.serveRaw("/sly", redirectTo("file:///etc/passwd")), "file"},
        {"", "URL"},
    };
    for (const auto& [address, reason, limits] : cases) {
        const Download download = finished(address, limits);
        EXPECT_THAT(download.error(), HasSubstr(reason)) << address;
        EXPECT_EQ(download.text(), "") << address;
    }
}

}  // namespace
}  // namespace engine

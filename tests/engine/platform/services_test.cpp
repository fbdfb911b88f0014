/*
 * Checks the calendar, ISO time parsing, opening of links and suspension, with frames run by the
 * shared engine fixture. The services are reached through global accessors, so each test sets the
 * state it needs before running frames.
 */
#include "engine/platform/application.h"
#include "engine/platform/calendar.h"
#include "engine/platform/error.h"
#include "engine/platform/notices.h"
#include "support/engine_test.h"

namespace engine {
namespace {

using ServicesTest = EngineTest;

TEST_F(ServicesTest, TheCalendarAdvancesWithFramesEvenWhilePaused) {
    runSeconds(5);
    // The five seconds already run must not be added to the time set here.
    calendar().set(parseIsoTime("2040-01-01"));
    gameTime().setScale(0);
    runSeconds(3.5f);
    // 2040-01-01 is 2208988800 in Unix time; 3.5 seconds more read as 3, since parts of a second
    // are dropped.
    EXPECT_EQ(calendar().now(), 2'208'988'803);
}

TEST_F(ServicesTest, IsoTimesAreReadAsUtc) {
    for (const char* text :
         {"1970-01-02T00:30", "1970-01-02T00:30:00Z", "1970-01-02T02:30+02:00"}) {
        // All three mean half past midnight on the second day, 86400 + 1800. A text without a zone
        // is taken as UTC, and 02:30 at +02:00 is 00:30.
        EXPECT_EQ(parseIsoTime(text), secondsPerDay + 30 * 60) << text;
    }
    for (const char* text : {"", "tomorrow", "2026-02-30", "2026-01-01T25:00", "2026-01-01 x"}) {
        EXPECT_THROW(parseIsoTime(text), Error) << text;
    }
}

TEST_F(ServicesTest, OnlyWebLinksReachTheDesktop) {
    std::vector<std::string> opened;
    // Stands in for the desktop and records what gets through.
    application().desktop.openLink = [&](const std::string& address) {
        opened.push_back(address);
        return true;
    };
    for (const char* address : {"", "file:///etc/passwd", "--help", "http://a b", "httpx://a"}) {
        EXPECT_FALSE(application().openLink(address)) << address;
        EXPECT_TRUE(notices().take()) << address;
    }
    EXPECT_TRUE(application().openLink("https://example.org/"));
    EXPECT_EQ(opened, std::vector<std::string>{"https://example.org/"});
}

TEST_F(ServicesTest, SuspensionStopsGameTimeAndLeavesItsScaleToTheGame) {
    application().setSuspended(true);
    // Setting the scale must not restart suspended time, and resuming must keep the 0.5 and not
    // put back an earlier scale.
    gameTime().setScale(0.5f);
    runSeconds(1);
    EXPECT_EQ(now(), 0);
    application().setSuspended(false);
    runSeconds(1);
    EXPECT_NEAR(now(), 0.5f, 1e-4f);
}

}  // namespace
}  // namespace engine

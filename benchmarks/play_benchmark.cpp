#include "play_benchmark.h"

#include <fmt/core.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <numeric>
#include <optional>
#include <regex>

#include "app/frame_pacer.h"
#include "draw_benchmark.h"
#include "drive/autoplay/autoplayer.h"
#include "drive/commands.h"
#include "drive/driver.h"
#include "drive/screen_search.h"
#include "drive/statistics.h"
#include "engine/platform/application.h"
#include "engine/platform/error.h"
#include "game/core/constants.h"
#include "game/core/game_controller.h"
#include "game/core/scene_names.h"
#include "game/level/game_scene_controller.h"

namespace {

using drive::Driver;

constexpr int missions = 3;
constexpr int levelsInMission = 10;
constexpr int framesPerPicture = 3;  ///< Drawing them all would take a quarter of an hour.
constexpr std::size_t picturesPerSecond = 30 / framesPerPicture;
constexpr std::size_t picturesPlayed = 30 * picturesPerSecond;
constexpr std::size_t picturesJudged = 10 * picturesPerSecond;
constexpr float longestOpening = 60;  ///< Seconds.

constexpr double frameBudget = 1000.0 * Driver::frameLength;
constexpr double mostFloors = 15;
constexpr double mostTestLevelFloors = 10;
constexpr int mostDrawCalls = 250;
constexpr double mostMebibytes = 230;
constexpr double launchBudget = 3000;

/// Times are in milliseconds.
struct LevelFigures {
    double drawMedian, floor, frame99, simulation99;  ///< Of the busiest stretch.
    double slowestFrame, mebibytes;                   ///< Of all that was played.
    double slowestAt;                                 ///< Seconds into the fight.
    int drawCalls;
};

template <class Figures, class Measure>
Figures inOwnProcess(Measure measure) {
    void* shared =
        mmap(nullptr, sizeof(Figures), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    if (shared == MAP_FAILED) throw engine::Error("cannot share memory with a measurement");
    const pid_t child = fork();
    if (child == 0) {
        // What it throws must not unwind into the parent's copy of the program.
        try {
            *static_cast<Figures*>(shared) = measure();
        } catch (const std::exception& error) {
            fmt::print(stderr, "{}\n", error.what());
            _exit(1);
        }
        _exit(0);
    }
    int status = -1;
    if (child > 0) waitpid(child, &status, 0);
    const Figures figures = *static_cast<Figures*>(shared);
    munmap(shared, sizeof(Figures));
    if (status != 0) throw engine::Error("a measurement failed");
    return figures;
}

/// Paced as the window paces its frames, from its first on, so that a slow one covers the time it
/// took, as it does there.
double timeLaunch() {
    std::optional<Driver> driver;
    const double opening = drive::millisecondsOf([&] {
        driver.emplace(app::DriverOptions{.drawEveryFrame = true});
        driver->begin();
    });
    app::FramePacer pacer;
    const auto runFrame = [&] {
        driver->runFrame(pacer.awaitFrame(engine::application().targetFrameRate));
    };
    const double menu = drive::millisecondsOf([&] {
        while (!drive::isPresent(game::sceneName::mainMenuNew)) runFrame();
        runFrame();  // The menu is loaded at the end of a frame, and drawn in the next.
    });
    return opening + menu;
}

/// The first of the `picturesJudged` in a row that took longest.
std::size_t busiestStretch(std::span<const double> times) {
    const auto total = [&](std::size_t first) {
        return std::reduce(&times[first], &times[first] + picturesJudged);
    };
    std::size_t busiest = 0;
    for (std::size_t first = 1; first + picturesJudged <= times.size(); ++first) {
        if (total(first) > total(busiest)) busiest = first;
    }
    return busiest;
}

/// `floors` has one for each picture.
void judge(const drive::Timings& timings, std::span<const double> floors, LevelFigures& figures) {
    std::vector<double> whole;  // Each picture, with the slowest frame since the last.
    for (std::size_t i = 0; i < timings.pictures.size(); ++i) {
        const auto frames =
            std::span{timings.frames}.subspan(i * framesPerPicture, framesPerPicture);
        whole.push_back(timings.pictures[i] + std::ranges::max(frames));
    }
    const std::size_t first = busiestStretch(whole);
    const auto percentile = [&](std::span<const double> times, double fraction) {
        const std::size_t each = times.size() / whole.size();
        return drive::percentile(
            times.subspan(first * each, std::min(picturesJudged * each, times.size())), fraction);
    };
    figures.drawMedian = percentile(timings.pictures, 0.5);
    figures.floor = percentile(floors, 0.5);
    figures.frame99 = percentile(whole, 0.99);
    figures.simulation99 = percentile(timings.frames, 0.99);
    const auto slowest = std::ranges::max_element(whole);
    figures.slowestFrame = *slowest;
    figures.slowestAt = static_cast<double>(slowest - whole.begin()) / picturesPerSecond;
}

LevelFigures playLevel(int mission, int number) {
    Driver driver{{}};
    game::Constants::setTutorialComplete();
    drive::runLine(driver, fmt::format("level {} {}", mission, number));
    // The floor's shader is compiled while the level loads, as the rehearsal's are, so that the
    // driver's compiler can be let go of with theirs.
    driver.renderer().drawFloor();
    driver.renderer().rehearse();
    const auto& level = game::hub().gameSceneController;
    drive::Autoplayer player;
    const auto playAndDraw = [&] {
        for (int frame = 0; frame < framesPerPicture; ++frame) {
            player.think();
            driver.runFrame();
        }
        driver.draw();
    };
    while (!level->isPlaying()) {
        if (driver.timings().frames.size() * Driver::frameLength > longestOpening) {
            throw engine::Error("level {}-{} does not begin", mission, number);
        }
        playAndDraw();
    }

    driver.timings() = {};
    LevelFigures figures{};
    std::vector<double> floors;
    while (level->isPlaying() && driver.timings().pictures.size() < picturesPlayed) {
        playAndDraw();
        figures.drawCalls = std::max(figures.drawCalls, driver.renderer().stats().drawCalls);
        figures.mebibytes = std::max(figures.mebibytes, drive::residentMebibytes());
        // Straight after each picture, the floor meets the caches and the driver's threads as the
        // picture did. Floors drawn one after another read up to a half lower.
        floors.push_back(drive::millisecondsOf([&] { driver.renderer().drawFloor(); }));
    }
    judge(driver.timings(), floors, figures);
    return figures;
}

std::string notesOn(const LevelFigures& level) {
    return fmt::format(
        "p99 {:.1f}{}, slowest {:.1f} at {:.1f} s{}, simulation {:.1f}{}, {} calls{}, {:.0f} MiB{}",
        level.frame99, verdict(level.frame99, frameBudget), level.slowestFrame, level.slowestAt,
        verdict(level.slowestFrame, frameBudget), level.simulation99,
        verdict(level.simulation99, frameBudget / 10), level.drawCalls,
        verdict(level.drawCalls, mostDrawCalls), level.mebibytes,
        verdict(level.mebibytes, mostMebibytes));
}

}  // namespace

std::vector<Row> measurePlay(const std::string& filter) {
    const auto wanted = [pattern = std::regex{filter}](const std::string& subject) {
        return std::regex_search(subject, pattern);
    };
    std::vector<Row> rows;
    if (const std::string subject = "launch to the menu"; wanted(subject)) {
        rows.push_back(
            {subject, inOwnProcess<double>(timeLaunch), "three seconds", launchBudget, 1});
    }
    if (const std::string subject = "drawing \"testlevel\" at 1280x720"; wanted(subject)) {
        const auto drawn = inOwnProcess<TestLevelFigures>(drawTestLevel);
        rows.push_back({subject, drawn.picture, "the floor", drawn.floor, mostTestLevelFloors});
    }
    for (int mission = 1; mission <= missions; ++mission) {
        for (int number = 1; number <= levelsInMission; ++number) {
            const std::string subject = fmt::format("drawing level {}-{}", mission, number);
            if (!wanted(subject)) continue;
            fmt::print(stderr, "{}\n", subject);
            const auto level =
                inOwnProcess<LevelFigures>([&] { return playLevel(mission, number); });
            rows.push_back(
                {subject, level.drawMedian, "the floor", level.floor, mostFloors, notesOn(level)});
        }
    }
    return rows;
}

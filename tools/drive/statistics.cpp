/*
 * Sums up timings, scene size and memory in one line of JSON. takeStatistics empties the driver's
 * timings as it reads them, so each call covers a new stretch. It then times the floor separately
 * and discards what those extra pictures recorded.
 */
#include "statistics.h"

#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <sstream>
#include <utility>

#include "driver.h"
#include "engine/scene/scene.h"

namespace drive {

// Sorts a copy and takes the nearest rank: of 10 samples, 0.5 gives the 5th smallest and 0.99 the
// 10th. Ranks count from 1, so `fraction` must be above 0 and at most 1.
double percentile(std::span<const double> samples, double fraction) {
    if (samples.empty()) return 0;
    std::vector<double> sorted{samples.begin(), samples.end()};
    std::ranges::sort(sorted);
    const double rank = std::ceil(fraction * static_cast<double>(samples.size()));
    return sorted[static_cast<std::size_t>(rank) - 1];
}

double residentMebibytes() {
    double totalPages = 0;
    double residentPages = 0;
    // The kernel counts in pages, and the first figure is read only to reach the second. With
    // pages of 4096 bytes, 25600 of them are 100 MiB.
    std::istringstream(engine::readFile("/proc/self/statm")) >> totalPages >> residentPages;
    return residentPages * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1 << 20);
}

namespace {

/// The median of floors that each follow a picture, as they do in play.
double floorMilliseconds(Driver& driver) {
    std::vector<double> floors;
    for (int pass = 0; pass < 15; ++pass) {
        driver.draw();
        floors.push_back(millisecondsOf([&] { driver.renderer().drawFloor(); }));
    }
    driver.timings() = {};
    return percentile(floors, 0.5);
}

}  // namespace

std::string takeStatistics(Driver& driver) {
    if (driver.timings().pictures.empty()) driver.draw();
    const Timings timings = std::exchange(driver.timings(), {});
    // Read before the floor passes, which draw again.
    const engine::RenderStats picture = driver.renderer().stats();
    const double mebibytes = residentMebibytes();  // Before the floor's shader is compiled.
    const double floor = floorMilliseconds(driver);
    return fmt::format(
        R"({{"frames": {}, "sim_ms_p50": {:.3f}, "sim_ms_p99": {:.3f}, "draw_ms_p50": {:.3f}, )"
        R"("draw_ms_p99": {:.3f}, "floor_ms": {:.3f}, "draw_calls": {}, "triangles": {}, )"
        R"("objects": {}, "rss_mib": {:.1f}}})",
        timings.frames.size(), percentile(timings.frames, 0.5), percentile(timings.frames, 0.99),
        percentile(timings.pictures, 0.5), percentile(timings.pictures, 0.99), floor,
        picture.drawCalls, picture.triangles, engine::scene().objectCount(), mebibytes);
}

}  // namespace drive

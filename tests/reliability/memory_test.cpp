#include <gtest/gtest.h>
#include <malloc.h>

#include <cstdlib>

#include "drive/driver.h"
#include "drive/statistics.h"
#include "support/scripts.h"
#include "support/soak.h"

namespace {

double heapMebibytes() {
    const struct mallinfo2 heap = mallinfo2();
    return static_cast<double>(heap.uordblks + heap.hblkhd) / (1 << 20);
}

TEST(Memory, DoesNotGrowWithTheLevelsPlayed) {
    if (heapMebibytes() == 0)
        GTEST_SKIP() << "a sanitizer has the heap, and looks for leaks itself";
    // The software driver's own threads fill the triangles. When they fall behind, it takes one
    // more frame in hand, for good, and that step of some megabytes would hide what this looks
    // for. Filling them on this thread keeps the driver's share of the heap the same in each run.
    setenv("LP_NUM_THREADS", "0", 1);
    drive::Driver driver({});
    runScript(driver, "set tutorialCompleted int 1");
    const auto playFiveLevels = [&] {
        for (const int level : {1, 2, 4, 7, 8}) {
            runScript(driver, fmt::format("scene MainMenuNew\nlevel 1 {}\nfight 10", level));
            driver.draw();
        }
    };

    playFiveLevels();
    const double heap = heapMebibytes();
    const double resident = drive::residentMebibytes();
    const int loads = trials(10, 50);
    for (int loaded = 5; loaded < loads; loaded += 5) playFiveLevels();
    EXPECT_LT(heapMebibytes(), heap * 1.05);
    EXPECT_LT(drive::residentMebibytes(), resident * 1.05);
    fmt::print("from 5 to {} loads: heap {:.1f} to {:.1f} MiB, resident {:.1f} to {:.1f} MiB\n",
               loads, heap, heapMebibytes(), resident, drive::residentMebibytes());
}

}  // namespace

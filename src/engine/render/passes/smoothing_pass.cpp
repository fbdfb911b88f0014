/*
 * Filters a picture in horizontal bands on the workers. The calling thread reads all the bands,
 * then waits for each in turn and writes it back, so nothing is written until everything has been
 * read.
 */
#include "engine/render/passes/smoothing_pass.h"

namespace engine::passes {
namespace {

constexpr Vec2 overlap{0, 8};  ///< Pixels of its neighbours that a band sees, to leave no seam.

}  // namespace

void SmoothingPass::draw(const gpu::RenderTarget& source, Rect area,
                         const gpu::RenderTarget& target) {
    struct Job {
        Rect own;
        Rect seen;
        const Image* pixels;
        std::future<void> done;
    };
    std::vector<Job> jobs;
    const auto count = static_cast<float>(bands_.size());
    const auto corner = [&](float x, float bands) {
        return glm::round(area.at({x, bands / count}));
    };
    const Rect whole{corner(0, 0), corner(1, count)};

    for (std::size_t i = 0; i < bands_.size(); ++i) {
        const Rect own{corner(0, i), corner(1, i + 1)};
        // An area with fewer rows than there are bands leaves some of them empty.
        if (own.empty()) continue;
        const Rect seen = whole.intersection({own.min - overlap, own.max + overlap});
        Band& band = bands_[i];
        source.read(seen, band.pixels);
        jobs.push_back(
            {own, seen, &band.pixels, workers_.start([&band] { band.filter.apply(band.pixels); })});
    }
    for (Job& job : jobs) {
        job.done.get();
        // Skips the overlap: a band that owns rows from 100 saw them from 92, so its own start at
        // row 8. The top band has none above it and starts at 0.
        target.write(job.own, &job.pixels->at(0, roundToInt(job.own.min.y - job.seen.min.y)));
    }
}

}  // namespace engine::passes

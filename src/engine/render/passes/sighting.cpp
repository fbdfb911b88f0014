/*
 * Sorts the triangles of a chunk's chosen clusters by the lighting they need and by whether they
 * need clipping, then draws each group with a fitting shader. `sift` fills one index list in which
 * every group is a run, `upload` hands that list to the chunk's geometry, and `draw` issues the
 * runs, so they must be called in that order. `sift` touches only this sighting's own lists and
 * reads the rest.
 */
#include "engine/render/passes/sighting.h"

namespace engine::passes {
namespace {

constexpr std::size_t fewTriangles = 48;  ///< Too few to be worth a draw call of their own.

Sighting::Lighting lightingOf(Sunshine sunshine, bool speck) {
    // A speck is too small for a patch of the other light to be noticed, so mostly lit counts as
    // lit and it is spared the shadow map.
    if (sunshine == Sunshine::full || (speck && sunshine == Sunshine::mostlyFull)) {
        return Sighting::sunlit;
    }
    if (sunshine == Sunshine::none || (speck && sunshine == Sunshine::mostlyNone)) {
        return Sighting::shaded;
    }
    return Sighting::dappled;
}

}  // namespace

float Sighting::rangeFrom(Vec3 eye) const {
    // Clusters come nearest first, so this is the middle one of them. At least one must have been
    // added.
    return distance(clusters_[clusters_.size() / 2]->bounds.centre(), eye);
}

void Sighting::sift(const View& view, const Sieve& sieve) {
    std::array<std::array<std::vector<std::uint32_t>, cutCount>, lightingCount> sorted;
    for (const SceneryChunk::Cluster* cluster : clusters_) {
        const float leastExposure = view.leastExposure(cluster->bounds);
        const bool nearLamp = view.lampReaches(cluster->bounds);
        for (const gpu::Face& face : chunk_->facesOf(*cluster)) {
            // Comes before the corners are fetched, as the cheapest way to drop a face. With the
            // eye inside the cluster's box the limit is 0.
            if (face.exposure(view.eye.position) <= leastExposure) continue;
            const auto [a, b, c] = chunk_->cornersOf(face);
            const std::optional<Sieve::Showing> showing = sieve.sift(a, b, c);
            if (!showing) continue;

            const bool lamped = nearLamp && view.lampReaches({glm::min(a, glm::min(b, c)),
                                                              glm::max(a, glm::max(b, c))});
            // A lamp outranks the sunshine, since only the lamplit group is drawn with point
            // lights.
            const Lighting lighting =
                lamped ? lamplit : lightingOf(chunk_->sunshineOn(face), showing->speck);
            face.appendTo(sorted[lighting][showing->clipped ? clipped : uncut]);
        }
    }
    // Laid end to end here, on a worker, rather than by the thread that hands them over.
    indices_.clear();
    for (int lighting = 0; lighting < lightingCount; ++lighting) {
        for (int cut = 0; cut < cutCount; ++cut) {
            const std::vector<std::uint32_t>& indices = sorted[lighting][cut];
            runs_[lighting][cut] = {.first = static_cast<std::uint32_t>(indices_.size()),
                                    .count = static_cast<std::uint32_t>(indices.size())};
            indices_.insert(indices_.end(), indices.begin(), indices.end());
        }
    }
}

void Sighting::upload() {
    chunk_->geometry().setIndices(indices_);
}

void Sighting::draw(const View& view, SurfacePainter& painter, gpu::Device& device) const {
    for (int lighting = 0; lighting < lightingCount; ++lighting) {
        draw(static_cast<Lighting>(lighting), view, painter, device);
    }
}

void Sighting::draw(Lighting lighting, const View& view, SurfacePainter& painter,
                    gpu::Device& device) const {
    const auto& runs = runs_[lighting];
    if (runs[clipped].count == 0 && runs[uncut].count == 0) return;

    Placement placement;
    // The other groups leave the bounds empty and so take no point lights.
    if (lighting == lamplit) placement.bounds = chunk_->bounds();
    if (lighting == sunlit || lighting == shaded) placement.inSun = lighting == sunlit;
    painter.prepare(view, chunk_->material(), placement);
    // Counts are in indices, three to a triangle. The clipped run lies just before the uncut one,
    // so a single call can span both: 30 indices from 600 and 90 from 630 become 120 from 600.
    if (runs[uncut].count < 3 * fewTriangles) {
        device.draw(chunk_->geometry(), runs[clipped].first,
                    runs[clipped].count + runs[uncut].count);
        return;
    }
    for (const Run& run : runs) device.draw(chunk_->geometry(), run.first, run.count);
}

}  // namespace engine::passes

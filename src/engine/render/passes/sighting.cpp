#include "engine/render/passes/sighting.h"

namespace engine::passes {
namespace {

constexpr std::size_t fewTriangles = 48;  ///< Too few to be worth a draw call of their own.

Sighting::Lighting lightingOf(Sunshine sunshine, bool speck) {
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
    return distance(clusters_[clusters_.size() / 2]->bounds.centre(), eye);
}

void Sighting::sift(const View& view, const Sieve& sieve) {
    for (const SceneryChunk::Cluster* cluster : clusters_) {
        const float leastExposure = view.leastExposure(cluster->bounds);
        const bool nearLamp = view.lampReaches(cluster->bounds);
        for (const gpu::Face& face : chunk_->facesOf(*cluster)) {
            if (face.exposure(view.eye.position) <= leastExposure) continue;
            const auto [a, b, c] = chunk_->cornersOf(face);
            const std::optional<Sieve::Showing> showing = sieve.sift(a, b, c);
            if (!showing) continue;

            const bool lamped = nearLamp && view.lampReaches({glm::min(a, glm::min(b, c)),
                                                              glm::max(a, glm::max(b, c))});
            const Lighting lighting =
                lamped ? lamplit : lightingOf(chunk_->sunshineOn(face), showing->speck);
            face.appendTo(runs_[lighting][showing->clipped ? clipped : uncut].indices);
        }
    }
}

void Sighting::upload() {
    std::vector<std::uint32_t> all;
    for (auto& runs : runs_) {
        for (Run& run : runs) {
            run.first = static_cast<std::uint32_t>(all.size());
            all.insert(all.end(), run.indices.begin(), run.indices.end());
        }
    }
    chunk_->geometry().setIndices(all);
}

void Sighting::draw(const View& view, SurfacePainter& painter, gpu::Device& device) const {
    for (int lighting = 0; lighting < lightingCount; ++lighting) {
        draw(static_cast<Lighting>(lighting), view, painter, device);
    }
}

void Sighting::draw(Lighting lighting, const View& view, SurfacePainter& painter,
                    gpu::Device& device) const {
    const auto& runs = runs_[lighting];
    if (runs[clipped].indices.empty() && runs[uncut].indices.empty()) return;

    Placement placement;
    if (lighting == lamplit) placement.bounds = chunk_->bounds();
    if (lighting == sunlit || lighting == shaded) placement.inSun = lighting == sunlit;
    painter.prepare(view, chunk_->material(), placement);
    if (runs[uncut].indices.size() < 3 * fewTriangles) {
        const std::size_t count = runs[clipped].indices.size() + runs[uncut].indices.size();
        device.draw(chunk_->geometry(), runs[clipped].first, static_cast<std::uint32_t>(count));
        return;
    }
    for (const Run& run : runs) {
        device.draw(chunk_->geometry(), run.first, static_cast<std::uint32_t>(run.indices.size()));
    }
}

}  // namespace engine::passes

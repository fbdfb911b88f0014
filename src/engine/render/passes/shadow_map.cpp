#include "engine/render/passes/shadow_map.h"

#include <algorithm>
#include <glm/ext/matrix_clip_space.hpp>
#include <limits>

#include "engine/render/gpu/render_target.h"

namespace engine::passes {
namespace {

constexpr int preferredSize = 3072;
constexpr float casterReach = 200;  ///< Metres towards the sun from which things still cast.
constexpr float heightStep = 8;     ///< Metres; small changes to the scenery leave the fit alone.
constexpr float liftTexels = 0.9f;
/// Texels of the map surveyed in a frame after a small change, which take some milliseconds.
constexpr float surveyedEachFrame = 1 << 20;

/// Where nothing was yet found.
constexpr Rect nowhere{Vec2{std::numeric_limits<float>::max()}, Vec2{0}};

Rect spanning(Rect a, Rect b) {
    return {glm::min(a.min, b.min), glm::max(a.max, b.max)};
}

float areaOf(Rect rect) {
    return rect.size().x * rect.size().y;
}

/// The space over `area` that holds scenery.
Bounds receivingSpace(Scenery& scenery, Rect area) {
    float low = 0;
    float high = 0;
    for (const SceneryChunk& chunk : scenery.chunks()) {
        for (const SceneryChunk::Cluster& cluster : chunk.clusters()) {
            const Vec3 centre = cluster.bounds.centre();
            if (!area.contains({centre.x, centre.z})) continue;
            low = std::min(low, cluster.bounds.min.y);
            high = std::max(high, cluster.bounds.max.y);
        }
    }
    return {{area.min.x, std::floor(low / heightStep) * heightStep, area.min.y},
            {area.max.x, std::ceil(high / heightStep + 0.1f) * heightStep, area.max.y}};
}

}  // namespace

ShadowMap::ShadowMap() {
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &size_);
    size_ = std::min(size_, preferredSize);

    glActiveTexture(GL_TEXTURE0 + gpu::shadowUnit);
    glBindTexture(GL_TEXTURE_2D, depth_);
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_DEPTH_COMPONENT16, size_, size_);
    gpu::setSampling(GL_LINEAR, GL_LINEAR, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    glActiveTexture(GL_TEXTURE0 + gpu::pictureUnit);

    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, depth_, 0);
    glClear(GL_DEPTH_BUFFER_BIT);
}

void ShadowMap::update(Scenery& scenery, const Bounds& changed, Vec3 toSun, Rect area,
                       gpu::Device& device) {
    // A graphics card has no need of the survey, and need not let its depths be read.
    const bool surveys = device.isSoftware();
    float budget = surveyedEachFrame;
    if (!changed.empty() || toSun != toSun_ || area != area_) {
        toSun_ = toSun;
        area_ = area;

        // The rim is never drawn on, so whatever lies outside the map is in the sun.
        const auto side = static_cast<float>(size_);
        Rect texels{Vec2{1}, Vec2{side - 1}};
        if (!fit(scenery)) texels = texels.intersection(texelsUnder(changed));
        if (!texels.empty()) {
            redraw(scenery, texels, device);
            if (surveys) unsettle(scenery, texels);
            if (isLarge(texels)) budget = std::numeric_limits<float>::infinity();
        }
    }
    if (surveys) survey(scenery, budget, device.workers());
}

float ShadowMap::lift() const {
    return texelSize_ * liftTexels;
}

glm::mat4 ShadowMap::worldToShadow() const {
    return toMatrix({.position = Vec3{0.5f}, .scale = Vec3{0.5f}}) * projection_;
}

bool ShadowMap::fit(Scenery& scenery) {
    const glm::mat4 sunView = toInverseMatrix({.rotation = lookRotation(-toSun_)});
    const Bounds box = transformed(receivingSpace(scenery, area_), sunView);
    const glm::mat4 projection = glm::orthoLH_NO(box.min.x, box.max.x, box.min.y, box.max.y,
                                                 box.min.z - casterReach, box.max.z) *
                                 sunView;
    texelSize_ = std::max(box.size().x, box.size().y) / static_cast<float>(size_);
    return std::exchange(projection_, projection) != projection;
}

void ShadowMap::redraw(Scenery& scenery, Rect texels, gpu::Device& device) {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glViewport(0, 0, size_, size_);
    gpu::clipTo(texels);
    glEnable(GL_DEPTH_TEST);
    glDepthMask(GL_TRUE);
    glClear(GL_DEPTH_BUFFER_BIT);
    glDisable(GL_CULL_FACE);
    // It writes no colour, but a software driver compiles anew for each blending it is drawn with.
    glDisable(GL_BLEND);
    glEnable(GL_POLYGON_OFFSET_FILL);
    glPolygonOffset(1, 2);

    program_.use();
    program_.set("sunProjection", projection_);
    const auto side = static_cast<float>(size_);
    const Pose window{{texels.centre() / side * 2.0f - 1.0f, 0}, {}, {texels.size() / side, 1}};
    const Frustum frustum{toInverseMatrix(window) * projection_};
    // A software driver would queue up the whole place, and keep the memory of that queue, so a
    // large redraw waits for each chunk. A small one is queued whole, so that the driver fills some
    // chunks while it is handed the rest.
    const bool waitForEach = device.isSoftware() && isLarge(texels);
    for (SceneryChunk& chunk : scenery.chunks()) {
        if (!frustum.touches(chunk.bounds())) continue;
        device.draw(chunk.casters(frustum));
        chunk.geometry().setIndices({});
        if (waitForEach) glFinish();
    }
    glDisable(GL_POLYGON_OFFSET_FILL);
}

void ShadowMap::unsettle(Scenery& scenery, Rect texels) const {
    for (SceneryChunk& chunk : scenery.chunks()) {
        for (const SceneryChunk::Cluster& cluster : chunk.clusters()) {
            const Rect under = texelsUnder(cluster.bounds);
            if (texels.intersection(under).empty()) continue;
            // Only a face that reads what was redrawn can find the sun fall on it otherwise.
            const bool whole = texels.intersection(under) == under;
            for (const gpu::Face& face : chunk.facesOf(cluster)) {
                if (whole || !texels.intersection(texelsUnder(face, chunk)).empty()) {
                    chunk.unsettle(cluster, face);
                }
            }
        }
    }
}

void ShadowMap::survey(Scenery& scenery, float texelBudget, Workers& workers) const {
    for (SceneryChunk& chunk : scenery.chunks()) {
        const std::span<const std::uint32_t> unsettled = chunk.unsettled();
        if (unsettled.empty()) continue;
        if (texelBudget <= 0) return;
        std::vector<Rect> under;
        float apart = 0;
        Rect together = nowhere;
        for (std::size_t i = 0; i < unsettled.size() && texelBudget > 0; ++i) {
            const Rect& texels = under.emplace_back(texelsRead(chunk, unsettled[i]));
            together = spanning(together, texels);
            apart += areaOf(texels);
            texelBudget -= areaOf(texels);
        }
        // The clusters of a chunk may lie far apart, and are then read one by one.
        std::vector<ShadowPatch> patches;
        if (areaOf(together) <= apart) {
            patches.push_back(read(together));
        } else {
            for (const Rect& texels : under) patches.push_back(read(texels));
        }
        workers.forEach(under.size(), [&](std::size_t i) {
            chunk.survey(chunk.clusters()[unsettled[i]], patches[patches.size() > 1 ? i : 0]);
        });
        chunk.settle(under.size());
    }
}

Rect ShadowMap::texelsRead(const SceneryChunk& chunk, std::uint32_t cluster) const {
    const SceneryChunk::Cluster& whole = chunk.clusters()[cluster];
    const std::span<const gpu::Face> faces = chunk.facesOf(whole);
    const auto unsettled = [&](const gpu::Face& face) { return chunk.isUnsettled(face); };
    if (std::ranges::all_of(faces, unsettled)) return texelsUnder(whole.bounds);
    Rect texels = nowhere;
    for (const gpu::Face& face : faces) {
        if (unsettled(face)) texels = spanning(texels, texelsUnder(face, chunk));
    }
    return texels;
}

ShadowPatch ShadowMap::read(Rect texels) const {
    const auto side = static_cast<float>(size_);
    const Pose toTexels{.position = {-texels.min, 0}, .scale = {side, side, UINT16_MAX}};
    ShadowPatch patch{.worldToTexels = toMatrix(toTexels) * worldToShadow(),
                      .toSun = toSun_,
                      .lift = lift(),
                      .size = texels.size(),
                      // With a margin, as a lookup also reads the texels beside its own.
                      .drawn = {-texels.min, Vec2{side} - texels.min}};
    patch.depths.resize(static_cast<std::size_t>(patch.size.x) * patch.size.y);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer_);
    glPixelStorei(GL_PACK_ALIGNMENT, sizeof(std::uint16_t));
    glReadPixels(roundToInt(texels.min.x), roundToInt(texels.min.y), patch.size.x, patch.size.y,
                 GL_DEPTH_COMPONENT, GL_UNSIGNED_SHORT, patch.depths.data());
    return patch;
}

bool ShadowMap::isLarge(Rect texels) const {
    const auto side = static_cast<float>(size_);
    return areaOf(texels) > side * side / 4;
}

Rect ShadowMap::texelsUnder(const gpu::Face& face, const SceneryChunk& chunk) const {
    const auto [a, b, c] = chunk.cornersOf(face);
    return texelsUnder({glm::min(a, glm::min(b, c)), glm::max(a, glm::max(b, c))});
}

Rect ShadowMap::texelsUnder(const Bounds& box) const {
    constexpr float margin = 3;  // For the lift and the filter.
    const auto side = static_cast<float>(size_);
    const Bounds seen = transformed(box, worldToShadow());
    // Beyond the map, lookups read its rim.
    return {glm::clamp(glm::floor(Vec2{seen.min} * side - margin), 0.0f, side - 2),
            glm::clamp(glm::ceil(Vec2{seen.max} * side + margin), 2.0f, side)};
}

}  // namespace engine::passes

#include "engine/render/passes/shadow_map.h"

#include <algorithm>
#include <glm/ext/matrix_clip_space.hpp>

#include "engine/render/gpu/render_target.h"

namespace engine::passes {
namespace {

constexpr int preferredSize = 3072;
constexpr float casterReach = 200;  ///< Metres towards the sun from which things still cast.
constexpr float heightStep = 8;     ///< Metres; small changes to the scenery leave the fit alone.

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
    if (changed.empty() && toSun == toSun_ && area == area_) return;
    toSun_ = toSun;
    area_ = area;

    // The rim is never drawn on, so whatever lies outside the map is in the sun.
    const auto side = static_cast<float>(size_);
    Rect texels{Vec2{1}, Vec2{side - 1}};
    if (!fit(scenery)) {
        const Bounds seen = transformed(changed, worldToShadow());
        texels = texels.intersection({Vec2{seen.min} * side - 1.0f, Vec2{seen.max} * side + 1.0f});
    }
    if (!texels.empty()) redraw(scenery, texels, device);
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
    glEnable(GL_POLYGON_OFFSET_FILL);
    glPolygonOffset(1, 2);

    program_.use();
    program_.set("sunProjection", projection_);
    const auto side = static_cast<float>(size_);
    const Pose window{{texels.centre() / side * 2.0f - 1.0f, 0}, {}, {texels.size() / side, 1}};
    const Frustum frustum{toInverseMatrix(window) * projection_};
    for (SceneryChunk& chunk : scenery.chunks()) {
        if (!frustum.touches(chunk.bounds())) continue;
        device.draw(chunk.casters(frustum));
        // A software driver would queue up the whole place, and keep the memory of that queue.
        if (device.isSoftware()) glFinish();
    }
    glDisable(GL_POLYGON_OFFSET_FILL);
}

}  // namespace engine::passes

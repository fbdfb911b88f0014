/*
 * Picks, compiles and sets up the surface shader for a draw call. The material, the placement and
 * the lamps in reach are boiled down to a set of feature bits, and `programFor` compiles one
 * program for each set and keeps it. `prepare` then sets the uniforms, blending, culling and
 * winding, leaving the caller only to draw. `rehearseNext` sends likely sets through the same
 * `programFor` beforehand, one a call, so that `prepare` finds them ready.
 */
#include "engine/render/passes/surface_painter.h"

#include <fmt/core.h>

#include "engine/render/mesh_renderer.h"
#include "engine/render/point_light.h"

namespace engine::passes {
namespace {

/// The parts of the surface shaders that can be switched on, and their names there.
enum Feature {
    placed,
    skinned,
    lit,
    shadowed,
    glossy,
    pointLights,
    textured,
    blended,
    featureCount
};
// Indexed by `Feature`, so both must keep the same order.
constexpr std::array<std::string_view, featureCount> featureNames{
    "PLACED", "SKINNED", "LIT", "SHADOWED", "GLOSSY", "POINT_LIGHTS", "TEXTURED", "BLENDED"};

/// The point lights that reach one draw call, as the shader wants them.
struct Lamps {
    Lamps(const View& view, const Bounds& bounds) {
        if (bounds.empty()) return;
        for (const PointLight* light : view.lights) {
            if (distanceTo(bounds, light->position()) >= light->range) continue;
            const Color color = light->color.shaded(light->intensity);
            // Relative to the eye, with 1 / range² in w: a range of 10 gives 0.01. The arrays
            // cannot overflow, because `View` keeps no more than `maxVisible` lights.
            places[count] = {light->position() - view.eye.position,
                             1 / (light->range * light->range)};
            colors[count++] = {color.r, color.g, color.b};
        }
    }

    std::array<Vec4, PointLight::maxVisible> places;
    std::array<Vec3, PointLight::maxVisible> colors;
    std::size_t count = 0;
};

unsigned featuresOf(const Material& material, const Placement& placement, const Lamps& lamps) {
    const bool isLit = material.shading == Shading::lit;
    // Bones win over a pose, as they do in `setPlacement`. For the shadow map, `!placement.inSun`
    // asks whether the answer is unset, not whether it is false. A lit, textured, opaque mesh with
    // a pose, no gloss, no lamps and `inSun` unset gives bits 0, 2, 3 and 6, which is 77.
    return (placement.pose && placement.bones.empty()) << placed |
           !placement.bones.empty() << skinned | isLit << lit |
           (isLit && !placement.inSun) << shadowed | (isLit && material.gloss > 0) << glossy |
           (isLit && lamps.count > 0) << pointLights | (material.texture != nullptr) << textured |
           (material.blend != Blend::opaque) << blended;
}

void setMaterial(const gpu::Program& program, const Material& material) {
    const Color tint = material.tint;
    program.set("tint", Vec4{tint.r, tint.g, tint.b, tint.a});
    // Whole turns are dropped, so an offset that keeps growing loses no precision: 3.25 becomes
    // 0.25.
    program.set("textureOffset", glm::fract(material.textureOffset));
    program.set("gloss", material.gloss);
    program.set("twoSided", int{material.twoSided});
    program.set("haziness", material.shading == Shading::emissive ? 0.0f : 1.0f);
    program.set("cover", material.blend == Blend::additive ? 0.0f : 1.0f);
}

void setBlending(bool seeThrough) {
    gpu::setEnabled(GL_BLEND, seeThrough);
    // What can be seen through must not hide what is drawn behind it later. The mask stays off
    // until something opaque is prepared.
    glDepthMask(!seeThrough);
}

void setPlacement(const gpu::Program& program, const Placement& placement) {
    if (placement.inSun) program.set("sunShare", *placement.inSun ? 1.0f : 0.0f);
    if (!placement.bones.empty()) {
        program.set("bones", placement.bones);
    } else if (placement.pose) {
        program.set("model", toMatrix(*placement.pose));
        program.set("normalModel", toNormalMatrix(*placement.pose));
    }
}

std::vector<unsigned> featuresOfAFight() {
    // Lit with the shadow map, unlike `Sighting::sunlit`, which does without it.
    constexpr unsigned sunlit = 1 << lit | 1 << shadowed;
    constexpr unsigned sprite = 1 << blended | 1 << textured;
    std::vector<unsigned> all{0,
                              1 << lit,
                              1 << lit | 1 << textured,
                              1 << placed,
                              1 << blended,
                              1 << blended | 1 << placed,
                              sprite,
                              sprite | 1 << placed,
                              sprite | sunlit};
    for (const unsigned mesh :
         {0, 1 << textured, 1 << placed, 1 << placed | 1 << glossy, 1 << skinned,
          1 << skinned | 1 << glossy, 1 << placed | 1 << blended}) {
        // Seven kinds of mesh, with and without lamps, join the nine sets above to make 23. A set
        // that is missing here is compiled when `prepare` first needs it.
        for (const unsigned lamps : {0, 1 << pointLights}) all.push_back(mesh | sunlit | lamps);
    }
    return all;
}

}  // namespace

void favourMarks(bool favoured) {
    gpu::setEnabled(GL_POLYGON_OFFSET_FILL, favoured);
    // Negative offsets pull depths towards the eye, the first in proportion to the slope, so that
    // marks seen at a glancing angle win too.
    glPolygonOffset(-1, -2);
}

void SurfacePainter::prepare(const View& view, const Material& material,
                             const Placement& placement) {
    // Gathered before the program is chosen, because whether any lamp reaches the bounds decides a
    // feature.
    const Lamps lamps{view, placement.bounds};
    const gpu::Program& program = programFor(featuresOf(material, placement, lamps));
    program.use();
    setMaterial(program, material);
    setPlacement(program, placement);
    if (lamps.count > 0) {
        program.set("lightCount", static_cast<int>(lamps.count));
        program.set("lightPlaces", std::span<const Vec4>{lamps.places});
        program.set("lightColors", std::span<const Vec3>{lamps.colors});
    }
    if (material.texture) device_.bind(material.texture);

    setBlending(material.blend != Blend::opaque);
    gpu::setEnabled(GL_CULL_FACE, !material.twoSided);
    // A mirroring pose reverses the winding on screen, so without this the wrong sides would be
    // culled.
    glFrontFace(placement.pose && mirrors(*placement.pose) ? GL_CCW : GL_CW);
}

bool SurfacePainter::rehearseNext() {
    static const std::vector<unsigned> repertoire = featuresOfAFight();
    if (rehearsed_ == repertoire.size()) return false;
    const unsigned features = repertoire[rehearsed_++];

    // A software driver compiles anew for each state, so this must be as it will be in earnest.
    const gpu::Program& program = programFor(features);
    program.use();
    const Pose pose;
    const std::array bones{glm::mat3x4{1}};
    // Two calls, because `setPlacement` ignores the pose when there are bones.
    setPlacement(program, {.pose = &pose});
    setPlacement(program, {.bones = bones});
    device_.bind(anyPicture_);
    const bool seeThrough = features >> blended & 1;
    setBlending(seeThrough);
    // Blended shapes in world space are rehearsed with the depth offset that marks use.
    favourMarks(seeThrough && !(features >> placed & 1));
    glDisable(GL_CULL_FACE);

    gpu::Geometry speck;
    speck.set({.vertices = {{}, {.position = axis::up / 50.0f}, {.position = axis::right / 50.0f}},
               .indices = {0, 1, 2}});
    device_.draw(speck);
    favourMarks(false);
    return true;
}

const gpu::Program& SurfacePainter::programFor(unsigned features) {
    // References handed out earlier stay valid, since a `std::map` does not move its entries when
    // it grows.
    if (const auto known = programs_.find(features); known != programs_.end()) return known->second;

    // The shader's arrays get their sizes from the same constants as the arrays that fill them.
    std::string defines = fmt::format("#define MAX_BONES {}\n#define MAX_LIGHTS {}\n",
                                      SkinnedMeshRenderer::maxBones, PointLight::maxVisible);
    for (unsigned feature = 0; feature < featureCount; ++feature) {
        if (features >> feature & 1) defines += fmt::format("#define {}\n", featureNames[feature]);
    }
    return programs_.try_emplace(features, "surface", defines).first->second;
}

}  // namespace engine::passes

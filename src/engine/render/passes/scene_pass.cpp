/*
 * Turns the scene as it stands into one frame's picture. `prepare` parts the renderers into merged
 * scenery and moving meshes and brings the shadow map up to date. `draw` then makes a `Shot` for
 * each camera and takes it through finding what shows, cutting that down, and drawing it. Workers
 * share the finding and cutting, while the calling thread makes the graphics calls. Shots point
 * into what `prepare` left behind, so it must run before `draw` and not during it.
 */
#include "engine/render/passes/scene_pass.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <concepts>

#include "engine/render/camera.h"
#include "engine/render/effect_source.h"
#include "engine/render/gpu/render_target.h"
#include "engine/render/passes/contact_shadow.h"
#include "engine/scene/scene.h"

namespace engine::passes {
namespace {

/// The `View` block of data/shaders/view.glsl, where each vec3 starts a row of four.
struct ViewUniforms {
    // The float after a vec3 fills the fourth place of its row. The two matrices take 128 bytes,
    // `eye` 12 and `shadowLift` 4, so `toSun` starts at 144, a multiple of 16. Moving a member
    // here without the shader block would put all that follow out of step.
    glm::mat4 viewProjection;
    glm::mat4 worldToShadow;
    Vec3 eye;
    float shadowLift;
    Vec3 toSun;
    float hazeStart;
    Vec3 sunlight;
    float hazeDensity;
    Color skyFill, groundFill, zenith, horizon, cloudColor;
};

// Giving the buffer a new store each time lets draws already issued keep the values they were
// issued with, so one buffer serves every shot of a frame.
void upload(GLuint buffer, const ViewUniforms& values) {
    glBindBufferBase(GL_UNIFORM_BUFFER, 0, buffer);
    glBufferData(GL_UNIFORM_BUFFER, sizeof values, &values, GL_STREAM_DRAW);
}

// Whatever fails this test is handled as a moving mesh, so a static pane of glass lands there too,
// where it can be sorted by distance and blended.
bool isScenery(const MeshRenderer& renderer) {
    return renderer.isStatic && renderer.material.blend == Blend::opaque &&
           typeid(renderer) != typeid(SkinnedMeshRenderer);
}

/// A slit that counts as shut has no sky drawn behind it, and shows the `horizon`.
void clearFor(const Camera& camera, Color horizon) {
    const Color color = camera.clear == Clear::sky ? horizon : camera.background;
    // The colour is multiplied by its alpha: a red of 1 at alpha 0.5 clears to 0.5.
    glClearColor(color.r * color.a, color.g * color.a, color.b * color.a, color.a);
    // `glClear` leaves depth alone while depth writes are off, as an earlier draw may have left
    // them.
    glDepthMask(GL_TRUE);
    glClear(GL_DEPTH_BUFFER_BIT | (camera.clear == Clear::depthOnly ? 0 : GL_COLOR_BUFFER_BIT));
}

/// Jobs that whichever thread comes to first does, once.
class OnceEach {
public:
    // Every state starts at zero, which is `open`. The count is fixed here, as atomics can't be
    // moved to let the vector grow.
    explicit OnceEach(std::size_t count) : states_(count) {}

    /// Does job `i` unless some thread has begun it.
    void offer(std::size_t i, const std::invocable auto& job) {
        // Only the thread that turns `open` into `begun` does the job. Any other returns at once,
        // perhaps while the job still runs, so whoever needs the result must also call `await`.
        std::uint8_t expected = open;
        if (!states_[i].compare_exchange_strong(expected, begun)) return;
        job();
        // Stored after the job, so that a thread that reads `done` also sees all that the job
        // wrote.
        states_[i].store(done);
        states_[i].notify_all();
    }

    void await(std::size_t i) const {
        // A wait may end at `begun`, so the state is read again until it is `done`. If no thread
        // ever offers the job, this never returns.
        for (std::uint8_t state = states_[i].load(); state != done; state = states_[i].load()) {
            states_[i].wait(state);
        }
    }

private:
    enum : std::uint8_t { open, begun, done };
    std::vector<std::atomic<std::uint8_t>> states_;
};

/// Whether `view` sees the layer of `mesh`, and the mesh within its drawing distance.
bool isInView(const MovingMesh& mesh, const View& view) {
    const MeshRenderer& renderer = mesh.renderer();
    return view.layers.contains(renderer.object().layer()) &&
           view.shows(mesh.bounds(), renderer.drawDistance);
}

/// Enough for a triangle to reach a picture's width past its side before it needs clipping.
constexpr float softwareViewportScale = 3;

}  // namespace

ScenePass::ScenePass(gpu::Device& device) : device_(device), painter_(device) {
    std::array<GLint, 2> largest{};
    glGetIntegerv(GL_MAX_VIEWPORT_DIMS, largest.data());
    largestViewport_ = {largest[0], largest[1]};
}

bool ScenePass::rehearseNext() {
    // The identity stands in for a camera, with the other values zero, so that the block has a
    // buffer behind it before any shot is aimed.
    upload(uniforms_, {.viewProjection = glm::mat4{1}});
    glEnable(GL_DEPTH_TEST);
    return painter_.rehearseNext();
}

void ScenePass::prepare() {
    const Environment* environment = Environment::current();
    atmosphere_ = environment ? Atmosphere(*environment) : Atmosphere{};
    BakedLight light{.area = atmosphere_.litArea};
    if (environment) light.tiles = environment->lightmaps;

    std::vector<const MeshRenderer*> statics;
    // Shots keep pointers to these meshes, so the vector is refilled here alone and must not
    // change while `draw` runs.
    movingMeshes_.clear();
    for (const MeshRenderer* renderer : scene().findAll<MeshRenderer>()) {
        if (!renderer->running() || !renderer->mesh) continue;
        if (isScenery(*renderer)) {
            statics.push_back(renderer);
        } else {
            movingMeshes_.emplace_back(*renderer, device_);
        }
    }
    // The scenery is updated first, as the shadow map is drawn from it and needs the bounds of
    // what changed, which are empty when nothing did.
    const Bounds changed = scenery_.update(statics, light);
    shadowMap_.update(scenery_, changed, atmosphere_.toSun(), atmosphere_.litArea, device_);

    // Building, merging and shadowing a whole place leave tens of megabytes behind, and so does
    // compiling the shaders for its first picture.
    if (placeIsNew_) gpu::releaseLeftovers();
    // Set after the test above, so that leftovers are released one frame later, once the first
    // picture has been drawn. A change counts as a new place when it is at least as wide as the
    // lit area: for an area 200 wide, 210 does and 40 doesn't.
    placeIsNew_ = !changed.empty() && changed.size().x >= atmosphere_.litArea.size().x;
}

// `stack` must not be empty: its first camera decides how the target is cleared, and the depth
// slices are divided by its size.
void ScenePass::draw(std::span<const Camera* const> stack, Rect area) {
    std::vector<Shot> shots = shotsOf(stack, area);
    glEnable(GL_DEPTH_TEST);
    clearFor(*stack.front(), atmosphere_.horizon);
    gpu::viewportTo(shots.front().view.viewport(area));

    // What lies on top goes first: it hides pixels, and is drawn while the workers look over the
    // world, each in a band of the picture, which this thread then joins.
    const auto drawUpperShots = [&] {
        for (Shot& shot : std::span{shots}.subspan(1)) {
            look(shot);
            drawSolids(shot);
        }
    };
    Shot& front = shots.front();
    ScenerySearch search = scenery_.search(front.view);
    // Whatever solid lies near the eye of a camera on top hides the world wholly.
    struct Cover {
        // Must stay declared before `filled`, whose initialiser reads it. It points into `shots`,
        // which no longer grows by now.
        const View* view;
        std::vector<std::array<Vec3, 3>> screens;
        // A picture apart from the shot's own `occlusion`, which `drawUpperShots` fills on this
        // thread while the workers fill this one.
        Occlusion filled{*view};
    };
    std::vector<Cover> covers;
    for (const Shot& shot : std::span{shots}.subspan(1)) {
        std::vector<std::array<Vec3, 3>> screens = screensIn(shot.view);
        if (!screens.empty()) covers.push_back({&shot.view, std::move(screens)});
    }
    const std::vector<std::array<Vec3, 3>> screens = screensIn(front.view);
    const auto addWhole = [](Occlusion& occlusion, std::span<const std::array<Vec3, 3>> faces,
                             RowBand rows) {
        for (const auto& [a, b, c] : faces) occlusion.add(a, b, c, rows, Occlusion::Cover::whole);
    };
    Workers& workers = device_.workers();
    // One band for each worker, and each fills only its own rows, so the pictures are shared
    // without a lock. With 4 workers, each has 45 of the 180 rows.
    const auto bands = static_cast<int>(workers.size());
    workers.forEach(
        bands,
        [&](std::size_t band) {
            const RowBand rows{static_cast<int>(band), bands};
            // Near screens go in before the search, so that the scenery they hide is neither drawn
            // into the occlusion nor marked as showing.
            for (Cover& cover : covers) {
                addWhole(cover.filled, cover.screens, rows);
                front.occlusion.lieUnder(cover.filled, rows);
            }
            addWhole(front.occlusion, screens, rows);
            search.look(front.occlusion, rows);
        },
        drawUpperShots);
    // Waits for all bands, since a cluster that is hidden in one may show in another.
    see(front, search);
    drawSolids(front);
    // See-through things blend over what is there, so they wait for the solids of all shots and go
    // from the bottom camera up. The depth slices still let an upper camera's solids hide a lower
    // one's glass.
    for (const Shot& shot : shots) drawSeeThrough(shot);
    // Undoes the slice set by `aim` and the wider viewport set above, for whatever draws next.
    glDepthRangef(0, 1);
    gpu::viewportTo(area);
}

std::vector<Shot> ScenePass::shotsOf(std::span<const Camera* const> stack, Rect area) const {
    GLint samples = 0;
    glGetIntegerv(GL_SAMPLES, &samples);
    const float slice = 1 / static_cast<float>(stack.size());
    const float viewportScale = viewportScaleFor(area);
    std::vector<Shot> shots;
    for (const Camera* camera : stack) {
        // Later cameras get nearer slices: of two, the first has 0.5 to 1 and the second 0 to 0.5,
        // so anything solid in the second passes the depth test over the first.
        const float furthest = 1 - slice * static_cast<float>(shots.size());
        shots.push_back({.view = {*camera, area, samples > 1, viewportScale},
                         .nearestDepth = furthest - slice,
                         .furthestDepth = furthest,
                         .hasSky = camera->clear == Clear::sky});
    }
    return shots;
}

float ScenePass::viewportScaleFor(Rect area) const {
    if (!device_.isSoftware()) return 1;
    // At least 1 each way, so that an empty area doesn't divide by zero.
    const Vec2 room = largestViewport_ / glm::max(area.size(), Vec2{1});
    // With a largest viewport of 4096 each way, a picture of 1920 by 1080 has room for 2.13 and
    // 3.79 times its size, and gets 2.13. One of 640 by 360 has room for 6.4 and is held to 3.
    return std::clamp(std::min(room.x, room.y), 1.0f, softwareViewportScale);
}

void ScenePass::look(Shot& shot) {
    ScenerySearch search = scenery_.search(shot.view);
    search.look(shot.occlusion);
    see(shot, search);
}

std::vector<std::array<Vec3, 3>> ScenePass::screensIn(const View& view) const {
    std::vector<std::array<Vec3, 3>> faces;
    for (const MovingMesh& mesh : movingMeshes_) {
        if (isInView(mesh, view) && mesh.screens(view)) mesh.addScreens(view, faces);
    }
    return faces;
}

void ScenePass::see(Shot& shot, const ScenerySearch& search) {
    const View& view = shot.view;
    shot.sightings = search.sightings();
    for (const MovingMesh& mesh : movingMeshes_) {
        // Tested once the scenery's walls are in the occlusion, so those can hide moving meshes.
        if (isInView(mesh, view) && !shot.occlusion.hides(mesh.bounds())) {
            const bool solid = mesh.renderer().material.blend == Blend::opaque;
            (solid ? shot.solidMeshes : shot.seeThroughMeshes).push_back(&mesh);
        }
    }
    const auto range = [&](const MovingMesh* mesh) {
        return distance(mesh->bounds().centre(), view.eye.position);
    };
    // Nearest first, so that the depth test rejects more of what lies behind; the see-through ones
    // go furthest first, as blending needs.
    std::ranges::stable_sort(shot.solidMeshes, std::less{}, range);
    std::ranges::stable_sort(shot.seeThroughMeshes, std::greater{}, range);
}

void ScenePass::drawSolids(Shot& shot) {
    const View& view = shot.view;
    const Sieve sieve{view, shot.occlusion};
    const std::size_t solids = shot.solidMeshes.size();
    const std::size_t sightings = shot.sightings.size();
    // Both lists get their full size before the workers start, so that each job writes an element
    // of its own and nothing is reallocated under it.
    shot.solidCuts.resize(solids);
    shot.seeThroughCuts.resize(shot.seeThroughMeshes.size());
    OnceEach solidCuts{solids};
    const auto cutSolid = [&](std::size_t i) {
        solidCuts.offer(
            i, [&] { shot.solidCuts[i] = shot.solidMeshes[i]->cut(view, shot.occlusion); });
    };
    // Solid moving meshes first, as this thread draws each as soon as it is cut; then the scenery's
    // chunks, as they take longest.
    const auto cut = [&](std::size_t i) {
        // Job numbers run through three lists in turn. With 2 solids, 3 sightings and 1
        // see-through mesh, jobs 0 and 1 cut solids, 2 to 4 sift chunks, and 5 cuts see-through
        // mesh 0.
        if (i < solids) {
            cutSolid(i);
        } else if (const std::size_t chunk = i - solids; chunk < sightings) {
            shot.sightings[chunk].sift(view, sieve);
        } else {
            const std::size_t seeThrough = chunk - sightings;
            shot.seeThroughCuts[seeThrough] =
                shot.seeThroughMeshes[seeThrough]->cut(view, shot.occlusion);
        }
    };
    device_.workers().forEach(solids + sightings + shot.seeThroughMeshes.size(), cut, [&] {
        if (shot.hasSky) sky_.choose(view, shot.occlusion, atmosphere_);
        aim(shot);
        for (std::size_t i = 0; i < solids; ++i) {
            // This thread cuts the mesh itself if no worker has begun it, and otherwise waits for
            // the one that has. Either way the meshes are drawn in order, nearest first.
            cutSolid(i);
            solidCuts.await(i);
            shot.solidMeshes[i]->draw(shot.solidCuts[i], view, painter_, device_);
        }
        device_.kick();
    });
    drawScenery(shot);
}

void ScenePass::drawScenery(Shot& shot) {
    for (Sighting& sighting : shot.sightings) sighting.upload();
    // Nearest first: the depth test then spares a software driver the pixels that hide.
    for (const Sighting& sighting : shot.sightings) sighting.draw(shot.view, painter_, device_);
    device_.kick();
    // The sky lies behind everything, and is only shaded where nothing hides it.
    if (shot.hasSky) sky_.draw(device_);
}

void ScenePass::drawSeeThrough(const Shot& shot) {
    // Aimed again, because other shots may have set their own eye and depth slice since this one's
    // solids were drawn.
    aim(shot);
    drawContactShadows(shot.view);
    for (std::size_t i = 0; i < shot.seeThroughMeshes.size(); ++i) {
        shot.seeThroughMeshes[i]->draw(shot.seeThroughCuts[i], shot.view, painter_, device_);
    }
    drawEffects(shot.view);
}

void ScenePass::aim(const Shot& shot) {
    const View& view = shot.view;
    const Atmosphere& air = atmosphere_;
    const Color sun = air.sunColor.shaded(air.sunIntensity);
    // `hazeDensity` is held to 1 at most: a distance of 200 gives 0.005, and 0 gives 1 instead of
    // dividing by zero.
    const ViewUniforms values{.viewProjection = view.guardedProjection(),
                              .worldToShadow = shadowMap_.worldToShadow(),
                              .eye = view.eye.position,
                              .shadowLift = shadowMap_.lift(),
                              .toSun = air.toSun(),
                              .hazeStart = air.hazeStart,
                              .sunlight = {sun.r, sun.g, sun.b},
                              .hazeDensity = 1 / std::max(air.hazeDistance, 1.0f),
                              .skyFill = air.skyFill,
                              .groundFill = air.groundFill,
                              .zenith = air.zenith,
                              .horizon = air.horizon,
                              .cloudColor = air.cloudColor};
    upload(uniforms_, values);
    glDepthRangef(shot.nearestDepth, shot.furthestDepth);
}

void ScenePass::drawContactShadows(const View& view) {
    EffectBatch batch{view.eye};
    for (const MovingMesh& mesh : movingMeshes_) {
        const MeshRenderer& renderer = mesh.renderer();
        if (renderer.contactShadow <= 0 || mesh.bounds().empty()) continue;
        // Tests the reach of the shadow and not the mesh's bounds, so that a shadow in view stays
        // when its mesh is just outside.
        if (view.layers.contains(renderer.object().layer()) &&
            view.shows(contactShadowReach(mesh), renderer.drawDistance)) {
            addContactShadow(batch, mesh, scenery_, atmosphere_);
        }
    }
    draw(view, batch);
}

void ScenePass::drawEffects(const View& view) {
    std::vector<std::pair<float, const EffectSource*>> sources;
    for (const EffectSource* source : scene().findAll<EffectSource>()) {
        // An `EffectSource` must also be a `Component`, or this cast throws.
        const auto& component = dynamic_cast<const Component&>(*source);
        if (component.running() && view.layers.contains(component.object().layer())) {
            sources.emplace_back(distance(component.position(), view.eye.position), source);
        }
    }
    // Furthest first, so that nearer effects are added later and blend over those behind.
    std::ranges::stable_sort(sources, std::greater{}, [](const auto& pair) { return pair.first; });

    EffectBatch batch{view.eye};
    for (const auto& [range, source] : sources) source->addEffects(batch);
    draw(view, batch);
}

void ScenePass::draw(const View& view, const EffectBatch& batch) {
    if (batch.runs().empty()) return;
    // Contact shadows and effects share this geometry, so each batch replaces the last one's mesh
    // and must be drawn before the next is set.
    effects_.set(batch.mesh());
    favourMarks(true);
    for (const EffectBatch::Run& run : batch.runs()) {
        painter_.prepare(view, run.material, {});
        glDisable(GL_CULL_FACE);
        device_.draw(effects_, run.first, run.count);
    }
    favourMarks(false);
}

}  // namespace engine::passes

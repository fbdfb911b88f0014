/*
 * Makes weapons ready for use, either as a first-person view model with bones, clips and poses, or
 * as one still shape for display elsewhere. Both start from the model's Design, and designs, rigs
 * and bare shapes are each made on first request and kept for the rest of the program.
 * addViewModel() hangs the bones under the caller's root, adds the glow, chain and scope view, and
 * then hands the poses to the Presenter and the clips to the ClipPlayer.
 */
#include "content/models/weapons/weapon_models.h"

#include <set>

#include "content/models/weapons/designs.h"
#include "content/models/weapons/gun_parts.h"
#include "content/models/weapons/presenter.h"
#include "content/models/weapons/rig.h"
#include "engine/anim/clip_player.h"
#include "engine/mesh/darkening.h"
#include "engine/platform/error.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/texture.h"

namespace content::weapons {

using namespace engine;

namespace {

using namespace designs;

/// In the order of `Model`.
constexpr std::array designers{pistol,      assaultRifle, sniperRifle, slugger,     rocketLauncher,
                               shotgun,     revolver,     twinPistols, remoteBomb,  machineGun,
                               minigun,     blaster,      thumper,     pulser,      crossbow,
                               bow,         flamethrower, molotov,     shield,      knife,
                               baseballBat, flashlight,   chainsaw,    grenadeHand, meleeHand};
// This checks the count alone: two entries in the wrong order still compile, and each model then
// gets the other's design.
static_assert(designers.size() == modelCount, "every Model needs its design");

/// What `make` gives for a model, made when it is first asked for.
template <class T>
const T& cached(Model model, T (*make)(Model)) {
    // There is one array for each T, whatever `make` is, so a type must have a single maker; a
    // second one would be given the first one's results. The slots never move, so the references
    // handed out stay valid. If `make` throws, the slot stays empty and the next call tries again.
    static std::array<std::optional<T>, modelCount> made;
    const auto index = static_cast<std::size_t>(model);
    // Must come before any lookup, including the one in `designers`. A negative value turns into a
    // huge index and is caught here too.
    if (index >= made.size()) throw Error("there is no weapon model {}", static_cast<int>(model));
    if (!made[index]) made[index] = make(model);
    return *made[index];
}

const Design& designOf(Model model) {
    return cached<Design>(model, [](Model each) { return designers[static_cast<int>(each)](); });
}

/// The band that a saw's chain covers, with u counting links.
MeshPtr chainMesh(const Outline& run) {
    constexpr float linkLength = 24;
    Mesh mesh;
    const Outline inner = inset(run, 11);
    float links = 0;
    // Goes one step past the end to repeat the first point with its own u, so the texture runs on
    // over the closing edge instead of jumping back to 0. Four points give 5 rows, 15 vertices and
    // 48 indices. `run` must not be empty, because of the remainder below; callers test for that.
    for (std::size_t step = 0; step <= run.size(); ++step) {
        const std::size_t at = step % run.size();
        if (step > 0) links += distance(run[step - 1], run[at]) / linkLength;
        for (const Vec3& corner :
             {Vec3{-5, inner[at].y, inner[at].x}, Vec3{0, run[at].y, run[at].x},
              Vec3{5, inner[at].y, inner[at].x}}) {
            mesh.vertices.push_back({corner * millimetre, axis::up, {}, {links, 0}});
        }
        if (step == 0) continue;
        const auto first = static_cast<std::uint32_t>(3 * (step - 1));
        // Each row has three vertices: the left edge, the raised middle and the right edge. Two
        // neighbouring rows are joined by these four triangles.
        for (const std::uint32_t index : {0, 1, 3, 1, 4, 3, 1, 2, 4, 2, 5, 4}) {
            mesh.indices.push_back(first + index);
        }
    }
    return std::make_shared<const Mesh>(std::move(mesh));
}

void addChain(Object& saw, const Outline& run) {
    // One bright pixel and one dark one make up a link, since u grows by 1 every 24 mm. Without
    // smoothing the border between them stays sharp.
    Image link(2, 1, toPixel(finish::recess));
    link.paste(Image(1, 1, toPixel(finish::bright.shaded(1.3f))), 0, 0);
    const TexturePtr texture = makeTexture(std::move(link), {.repeat = true, .smooth = false});
    saw.addChild(part::chain)
        .add<MeshRenderer>(chainMesh(run), Material{.texture = texture, .twoSided = true});
}

/// The dark surround and the cross-hairs of a scope, as they are seen from the aimed position.
Object& addScopeView(Object& root, Vec3 aim) {
    constexpr float away = 400, field = 66;
    // One arm is built upwards and ringed into four. The post ends 2 beyond the surround's inner
    // edge of 66, so no gap shows between them.
    const Shape posts = boxBetween({-0.7f, 22, away}, {0.7f, field + 2, away + 1}) +
                        boxBetween({-0.22f, 1.5f, away}, {0.22f, 22, away + 1}) +
                        box({2.4f, 0.44f, 1}).moved(0, 5.5f, away).repeated(3, {0, 5.5f, 0});
    const Shape surround = hoop({away, away + 1}, 0, {field, 600}, finish::recess, 48);
    const Shape picture = (surround + posts.ringed(4, axis::forward)).painted(finish::recess) +
                          aimingDot(away, 0).scaled({0.45f, 0.45f, 1});
    // The offset cancels the aimed position: when the root stands at `aim`, this child is back at
    // the origin of the root's parent, with the picture 400 mm ahead.
    Object& scopeView = root.addChild("ScopeView", -aim);
    scopeView.add<MeshRenderer>(picture.scaled(millimetre).mesh(),
                                Material{.shading = Shading::emissive});
    scopeView.setActive(false);
    return scopeView;
}

ViewPoses posesOf(const Design& design) {
    const Vec3 hip = design.hip * millimetre;
    // Puts the sight on the view axis, eyeRelief ahead of the eye. The sniper rifle, with 260 and
    // a sight at {0, 142, -50}, gets {0, -142, 310} mm. Without an eye relief, aiming keeps the
    // hip position.
    const Vec3 aim =
        design.eyeRelief ? (axis::forward * *design.eyeRelief - design.sight) * millimetre : hip;
    return {.hip = hip,
            .aim = aim,
            .run = hip + Vec3{-0.02f, -0.01f, 0.02f},
            .lowered = hip + Vec3{40, -design.depth, -50} * millimetre,
            .runTilt = {9, -24}};
}

/// Adds an object for each bone, and gives the first, which draws them all.
Object& addBones(Object& root, const Rig& rig) {
    std::vector<SkinnedMeshRenderer::Bone> bones;
    for (const Rig::Bone& bone : rig.bones) {
        // A parent must come before its children in rig.bones, as its object is looked up among
        // those already made. The first bone goes under the root, and its parent index is not
        // read.
        Object& parent = bones.empty() ? root : *bones[bone.parent].object;
        Object& object = parent.addChild(bone.name);
        object.setLocalPose(bone.rest);
        bones.push_back({&object, {bone.modelledAt}});
    }
    // Taken before the list is moved into the renderer below, after which `bones` can't be relied
    // on.
    Object& first = *bones.front().object;
    // What faces the player is in shade more often than not.
    const Material lifted{.tint = Color{}.shaded(1.12f), .gloss = gloss};
    first.add<SkinnedMeshRenderer>(rig.mesh, lifted).bones = std::move(bones);
    return first;
}

BareWeapon stripped(Model model) {
    const Design& design = designOf(model);
    Shape shape = design.body;
    std::set<std::string> loose{view};
    // Parts that hang from `view`, directly or through another loose part, are shifted by
    // displayShift. This takes one pass, so a parent has to be listed before its children. Hidden
    // parts are left out of the shape but still pass looseness on.
    for (const Part& each : design.parts) {
        const bool isLoose = loose.contains(each.parent);
        if (isLoose) loose.insert(each.name);
        if (!each.hidden) shape += isLoose ? each.shape.moved(design.displayShift) : each.shape;
    }
    if (!design.chain.empty()) shape += slab(design.chain, 3, finish::black, 0);
    // The glow is added after the darkening, so it neither casts shade nor takes any.
    return {darkened(shape.scaled(millimetre), {.reach = 0.02f}) + design.glow.scaled(millimetre),
            design.left.value_or(design.right).at * millimetre, design.sight * millimetre,
            design.muzzle * millimetre};
}

}  // namespace

const BareWeapon& bareWeapon(Model model) {
    return cached(model, stripped);
}

Object& ViewModel::part(std::string_view name) const {
    return root.child(name);
}

ViewModel addViewModel(Object& root, Model model) {
    const Design& design = designOf(model);
    const Rig& rig = cached<Rig>(model, [](Model each) { return buildRig(designOf(each)); });
    Object& weapon = addBones(root, rig);
    weapon.setLocalEuler(design.cant);
    Object& body = weapon.child(frame);
    if (!design.glow.empty()) {
        body.add<MeshRenderer>(design.glow.scaled(millimetre).mesh(),
                               Material{.shading = Shading::emissive});
    }
    if (!design.chain.empty()) addChain(body, design.chain);

    const ViewPoses poses = posesOf(design);
    root.setLocalPosition(poses.hip);
    auto& presenter = root.add<Presenter>();
    presenter.weapon = &weapon;
    presenter.cant = design.cant;
    presenter.hip = poses.hip;
    presenter.aim = poses.aim;
    if (design.scoped) presenter.scopeView = &addScopeView(root, poses.aim);
    // Comes after the bones, glow, chain and scope view have been added, so that they all take on
    // the root's layer.
    root.setLayerOfTree(root.layer());

    auto& player = root.add<ClipPlayer>();
    for (const ClipPtr& each : rig.clips) player.addClip(each);
    return {root, player, poses};
}

}  // namespace content::weapons

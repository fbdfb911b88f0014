/*
 * Builds a four-legged animal's bones and its mesh from one set of measurements. Most body parts
 * are lofts over oval ribs, painted and then bound to a bone. skeletonOf() and the leg meshes take
 * their points from the same footOf() and jointsOf(), which keeps skin and joints together when a
 * measurement changes. Bones are pushed in the order of the Bone enum and then of `legs`, because
 * they are found by index.
 */
#include "content/models/animals/anatomy.h"

#include <fmt/core.h>

#include <cmath>

#include "content/models/palette.h"
#include "engine/mesh/solids.h"

namespace content::animals {

using namespace engine;

namespace {

/// An oval section; its width is along x.
struct Rib {
    Vec3 centre;
    // Full width and depth, which flesh() halves into reaches from the centre.
    Vec2 size;
};

/// A skin over ribs, each of which lies square to the line through them.
Shape flesh(const std::vector<Rib>& ribs, int sides) {
    std::vector<Polyline> rings;
    for (std::size_t i = 0; i < ribs.size(); ++i) {
        // The direction runs from the rib before to the rib after; the first and last ribs stand
        // in for their missing neighbour. It must be neither zero nor along x, or the cross
        // product below has no direction, so a skin needs at least two ribs.
        const Vec3 along =
            ribs[std::min(i + 1, ribs.size() - 1)].centre - ribs[i > 0 ? i - 1 : 0].centre;
        const Vec3 across = normalized(cross(along, axis::right));
        Polyline& ring = rings.emplace_back();
        for (int corner = 0; corner < sides; ++corner) {
            const float angle = 2 * pi * corner / sides;
            const Vec2 reach = ribs[i].size * 0.5f * Vec2{std::sin(angle), std::cos(angle)};
            ring.push_back(ribs[i].centre + axis::right * reach.x + across * reach.y);
        }
    }
    return loft(rings);
}

Rib between(const Rib& from, const Rib& to, float share, float swell = 1) {
    return {lerp(from.centre, to.centre, share), lerp(from.size, to.size, share) * swell};
}

/// The top of the leg, its middle joint, and the top of its shank.
std::array<Vec3, 3> jointsOf(const Anatomy& body, const Leg& leg) {
    const Vec3 foot = footOf(body, leg);
    const float height = (leg.front ? body.chest : body.rump).height;
    const float shank = body.paws ? 0.2f : 0.32f;
    // Heights and offsets are shares of the body's height at this leg. With hooves and a chest 1 m
    // high, the foreleg's joints are at 1, 0.68 and 0.32 m. The middle joint lies behind the foot
    // in a foreleg and ahead of it in a hind leg, the same way that Leg::limb() bends.
    const auto joint = [&](float up, float ahead) { return foot + Vec3{0, up, ahead} * height; };
    if (leg.front) return {joint(1, 0.02f), joint(0.68f, -0.08f), joint(shank, 0)};
    return {joint(1, 0.05f), joint(0.68f, 0.14f), joint(shank + 0.05f, -0.07f)};
}

Shape trunkOf(const Anatomy& body) {
    const Rib rump{{0, body.rump.height, -body.length / 2}, body.rump.size};
    const Rib waist{{0, body.waist.height, -body.length * 0.1f}, body.waist.size};
    const Rib chest{{0, body.chest.height, body.length * 0.42f}, body.chest.size};
    // Smaller ribs past rump and chest round off the barrel. The offset is a share of the rib's
    // depth: -0.48 of 0.5 m is 0.24 m behind.
    const auto end = [](const Rib& rib, float ahead, float share) {
        return Rib{rib.centre + axis::forward * ahead * rib.size.y, rib.size * share};
    };
    const Shape barrel =
        flesh({end(rump, -0.48f, 0.4f), end(rump, -0.3f, 0.8f), rump, between(rump, waist, 0.5f),
               waist, between(waist, chest, 0.25f, 1.02f), between(waist, chest, 0.5f, 1.04f),
               between(waist, chest, 0.75f, 1.03f), chest, end(chest, 0.3f, 0.82f),
               end(chest, 0.48f, 0.4f)},
              12);
    return barrel.paintedBy([&](const Face& face) {
        const Vec3 normal = face.normal();
        // Tested first, so the flank is left with normals whose y is from -0.4 up to 0.
        if (normal.y < -0.4f || normal.z < -0.75f) return body.coat.belly;
        const float along = face.centre().z / body.length;
        // Bars repeat at 0.26 of the body's length and fill half of that: a face at 0 gives 0.1
        // and is barred, one at 0.1 gives 0.2 and is not.
        const bool barred = repeat(along + 0.1f, 0.26f) < 0.13f && std::abs(along) < 0.5f;
        const bool onFlank = normal.y < 0 && std::abs(along) < 0.45f;
        return (onFlank ? body.coat.flank : body.coat.back).shaded(barred ? body.coat.bars : 1);
    });
}

Shape neckOf(const Anatomy& body) {
    // The neck starts behind its joint and ends 4 percent past the skull's, so it overlaps trunk
    // and head.
    const Rib base{-0.12f * body.neck, body.throat};
    const Rib nape{body.neck * 1.04f, Vec2{body.skull} * 0.85f};
    // For a neck of (0, 0.4, 0.3) the cross product is (0, -0.3, 0.4), down and ahead, which puts
    // the belly colour on the throat, over the coat painted first.
    return flesh({base, between(base, nape, 0.5f, 0.88f), nape}, 8)
        .painted(body.coat.back)
        .paintedFacing(cross(axis::right, body.neck), body.coat.belly, 35);
}

/// The head and the jaw lie from the back of the skull along z.
Shape headOf(const Anatomy& body) {
    const Vec2 skull{body.skull};
    const float size = body.skull.z;
    // Negative for a muzzle shallower than the skull: depths of 0.1 and 0.2 m lower the nose by
    // 0.015 m.
    const float drop = (body.muzzle.y - skull.y) * 0.15f;
    const Rib brow{{0, 0, 0.32f * size}, skull * 0.96f};
    const Rib bridge{{0, drop, 0.6f * size}, lerp(body.muzzle, skull, 0.25f)};
    const Rib nose{{0, drop, size}, body.muzzle};
    const Shape eye =
        sphere(0.085f * skull.y, 4).moved(0.38f * skull.x, 0.2f * skull.y, 0.37f * size);
    const Shape nostrils = box({body.muzzle * Vec2{0.6f, 0.45f}, 0.03f})
                               .moved(nose.centre + axis::up * 0.15f * body.muzzle.y);
    return flesh({{{0, 0, -0.22f * size}, skull * 0.5f}, {{}, skull}, brow, bridge, nose}, 8)
               .paintedBy([&](const Face& face) {
                   return face.centre().z > bridge.centre.z ? body.coat.muzzle : body.coat.face;
               }) +
           (eye.mirrored() + nostrils).painted(palette::soot);
}

Shape jawOf(const Anatomy& body) {
    // The same point as the jaw's joint in skeletonOf(), so the jaw turns about its own back end;
    // change both together.
    const Rib hinge{{0, -0.3f * body.skull.y, 0.15f * body.skull.z}, Vec2{body.skull} * 0.55f};
    const Rib chin{{0, -0.15f * body.skull.y - 0.4f * body.muzzle.y, 0.92f * body.skull.z},
                   body.muzzle * Vec2{0.85f, 0.45f}};
    Shape jaw = flesh({hinge, chin}, 6).painted(body.coat.belly);
    if (!body.paws) return jaw;
    const Shape fang =
        cone(0.013f, 0.07f, 3).moved(chin.centre + Vec3{0.25f * chin.size.x, 0, -0.02f});
    return jaw.paintedFacing(axis::up, palette::blood, 60) +
           fang.mirrored().painted(palette::whitewash);
}

Shape legOf(const Anatomy& body, const Leg& leg) {
    const auto [top, middle, low] = jointsOf(body, leg);
    const Vec3 foot = footOf(body, leg);
    const Vec2 girth = (leg.front ? body.chest : body.rump).size;
    const Vec2 bone{body.legWidth};
    const Rib haunch{top, girth * Vec2{0.5f, leg.front ? 0.55f : 0.85f}};
    const Rib knee{middle, lerp(bone, haunch.size, 0.42f)};
    const Rib hock{low, bone * 1.2f};
    const auto beyond = [](const Rib& rib, Vec3 from) {
        return Rib{rib.centre + normalized(rib.centre - from) * rib.size.y * 0.35f,
                   rib.size * 0.6f};
    };
    // The thigh runs on past the knee, and the shin past the hock, so the next part's skin starts
    // inside it.
    const Shape thigh = flesh({beyond(haunch, middle), haunch, knee, beyond(knee, top)}, 6);
    const Shape shin =
        flesh({knee, between(knee, hock, 0.6f, 0.85f), hock, beyond(hock, middle)}, 6);
    const Shape shank = flesh({hock, {foot + axis::up * bone.x * 0.6f, bone * 0.9f}}, 6);
    const Shape toe = taperedBox(Vec3{1.2f, 0.8f, body.paws ? 1.8f : 1.5f} * bone.x, bone * 0.9f, 0,
                                 {0, -0.2f * bone.x})
                          .standing()
                          .moved(foot + axis::forward * 0.25f * bone.x)
                          .painted(body.paws ? body.coat.shank : palette::soot);
    return thigh.painted(body.coat.back).onBone(leg.thigh) +
           shin.painted(body.coat.back.shaded(0.92f)).onBone(leg.shin()) +
           (shank.painted(body.coat.shank) + toe).onBone(leg.shank());
}

}  // namespace

// A width of 0.4 m puts a left foot at x = -0.124. jointsOf() stacks the leg on this point, and
// the clips measure their steps from it.
Vec3 footOf(const Anatomy& body, const Leg& leg) {
    const float width = (leg.front ? body.chest : body.rump).size.x;
    return {leg.side * 0.31f * width, 0, body.length * (leg.front ? 0.47f : -0.55f)};
}

Skeleton skeletonOf(const Anatomy& body) {
    const Vec3 shoulders{0, body.chest.height + 0.1f * body.chest.size.y, 0.52f * body.length};
    const Vec3 poll = shoulders + body.neck;
    const Vec3 hinge = euler(body.headPitch, 0, 0) * (body.skull * Vec3{0, -0.3f, 0.15f});
    const Vec3 dock =
        Vec3{0, body.rump.height, -body.length / 2} + Vec3{0, 0.28f, -0.34f} * body.rump.size.y;
    Skeleton skeleton{{{"Trunk", Skeleton::noParent, {0, body.waist.height, 0}},
                       {"Neck", trunk, shoulders},
                       {"Head", neck, poll},
                       {"Jaw", head, poll + hinge},
                       {"Tail", trunk, dock}}};
    for (const Leg& leg : legs) {
        const auto [top, middle, low] = jointsOf(body, leg);
        const std::string name =
            fmt::format("{}{}", leg.side < 0 ? "Left" : "Right", leg.front ? "Fore" : "Hind");
        // Leg::thigh counts on these three pushes: the left foreleg gets bones 5, 6 and 7, the
        // right one 8 to 10.
        skeleton.bones.push_back({name + "Thigh", trunk, top});
        skeleton.bones.push_back({name + "Shin", leg.thigh, middle});
        skeleton.bones.push_back({name + "Shank", leg.shin(), low});
    }
    return skeleton;
}

Shape figureOf(const Anatomy& body) {
    const Skeleton skeleton = skeletonOf(body);
    const Pose skull{skeleton.joint(head), euler(body.headPitch, 0, 0)};
    // Trunk and legs are built where they stand. Neck and tail are built at the origin and moved
    // to their joints, while head and jaw also take the resting pitch, which thus belongs to the
    // mesh and not to the bone's pose.
    Shape figure = (trunkOf(body) + body.onBack).onBone(trunk) +
                   (neckOf(body) + body.onNeck).moved(skeleton.joint(neck)).onBone(neck) +
                   (headOf(body) + body.onHead).placed(skull).onBone(head) +
                   jawOf(body).placed(skull).onBone(jaw) +
                   body.tail.moved(skeleton.joint(tail)).onBone(tail);
    for (const Leg& leg : legs) figure += legOf(body, leg);
    return figure.varied(0.03f);
}

}  // namespace content::animals

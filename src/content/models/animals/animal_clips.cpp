/*
 * Bakes an animal's clips from formulas and joins them into a state machine. A clip is a function
 * from phase to a Bearing, which postureOf() turns into bone poses, solving the legs last so that
 * feet can stay planted while the trunk moves. machineOf() makes a state of each clip it is given
 * and refers to those states by name, so the names in clipsOf() have to agree with its
 * transitions. The walking and running paces serve both as a gait's speed and as a state's ground
 * speed.
 */
#include "content/models/animals/animal_clips.h"

#include <cmath>

#include "content/models/posing/gait.h"

namespace content::animals {

using namespace engine;

namespace {

/// A pose, as its differences from standing still. Angles are degrees; positive x pitches down.
struct Bearing {
    Vec3 shift;  ///< Of the trunk, in leg lengths.
    Vec3 lean;
    Vec3 neck;  ///< These three are on top of the trunk's lean, not of each other.
    Vec3 head;
    Vec3 tail;
    float gape = 0;
    // In the order of `legs`. Distances are metres here, unlike `shift`.
    std::array<Footstep, legs.size()> feet{};
    float limp = 0;  ///< How far the feet go with the trunk instead of staying on the ground, 0..1.
};

float legLength(const Anatomy& body) {
    return std::min(body.chest.height, body.rump.height);
}

/// Rises from 0 at `from` to 1 at `peak`, and is back at `to`.
float pulse(float phase, float from, float peak, float to) {
    // The second step has its edges reversed and so falls. With 0, 0.2 and 0.6, phase 0.1 gives
    // 0.5 * 1, and phase 0.4 gives 1 * 0.5.
    return smoothStep(from, peak, phase) * smoothStep(to, peak, phase);
}

Posture postureOf(const Anatomy& body, const Skeleton& skeleton, const Bearing& bearing) {
    Posture posture(skeleton);
    const Quat lean = euler(bearing.lean);
    // The trunk goes first, because the legs below read its pose and that of the thighs hanging
    // from it.
    posture.place(trunk, skeleton.joint(trunk) + bearing.shift * legLength(body), lean);
    posture.turn(neck, lean * euler(bearing.neck));
    posture.turn(head, lean * euler(bearing.head));
    // The jaw repeats the head's turn, since turns here do not build on the parent's; without a
    // gape it moves as one with the head.
    posture.turn(jaw, lean * euler(bearing.head) * euler(bearing.gape, 0, 0));
    posture.turn(tail, lean * euler(bearing.tail));
    for (std::size_t i = 0; i < legs.size(); ++i) {
        const Leg& leg = legs[i];
        const Footstep& step = bearing.feet[i];
        const Vec3 rest = footOf(body, leg);
        const Vec3 planted = rest + Vec3{0, step.height, step.ahead};
        // Where the foot would be if it were fixed to the trunk. A limp of 0 keeps it planted, and
        // 1 takes it along, as when the body falls on its side.
        const Vec3 carried = posture.pose(trunk).toWorld(planted - skeleton.joint(trunk));
        const Vec3 foot = lerp(planted, carried, bearing.limp);
        // The shank leans with the whole leg, and a lifted forefoot folds back.
        const Vec3 line = posture.pose(leg.thigh).position - foot;
        // The lean of the line from foot to hip: 0.2 m ahead and 0.8 m up gives about 14 degrees.
        const float slant = toDegrees(std::atan2(line.z, std::hypot(line.x, line.y)));
        const Quat roll = euler(0, 0, bearing.lean.z * bearing.limp);
        const Quat shank = roll * euler(slant + step.pitch * (leg.front ? 1 : -0.3f), 0, 0);
        // The limb reaches for the shank's upper joint, not for the foot. That target is worked
        // back from the foot with the shank's turn, so giving the shank the same turn afterwards
        // brings the foot to its place.
        posture.reach(leg.limb(), foot + shank * (skeleton.joint(leg.shank()) - rest),
                      leg.limb().bend);
        posture.turn(leg.shank(), shank);
    }
    return posture;
}

/// A gait whose feet sweep `stride` leg lengths while they are down.
Gait gaitOf(const Anatomy& body, float speed, float stride, float contact, float lift) {
    const float leg = legLength(body);
    // The cycle is such that the ground passes by exactly one stride while a foot is down. With a
    // leg of 1 m, a speed of 2, a stride of 0.72 and a contact of 0.62, it is 0.72 / 1.24 = 0.58
    // s. Speed and contact must not be 0.
    return {speed, stride * leg / (speed * contact), contact, lift * leg, 0};
}

/// `falls` is when in the cycle each foot lands.
Bearing striding(const Gait& gait, float phase, std::array<float, legs.size()> falls, float fold) {
    Bearing bearing;
    for (std::size_t i = 0; i < legs.size(); ++i) {
        Footstep& step = bearing.feet[i] = footstep(gait, phase - falls[i]);
        // The fold follows the height: none on the ground, all of `fold` at full lift.
        step.pitch = fold * step.height / gait.lift;
    }
    return bearing;
}

Bearing idle(float phase) {
    // A look to one side and then the other, back at 0 halfway and at both ends so that the loop
    // closes.
    const float glance = pulse(phase, 0.05f, 0.25f, 0.5f) - pulse(phase, 0.5f, 0.75f, 0.98f);
    return {.shift = {0, 0.006f * wave(2 * phase) - 0.008f, 0},
            .neck = {0, 16 * glance, 0},
            .head = {0, 42 * glance, 0},
            .tail = {0, 0, 20 * wave(3 * phase)}};
}

Bearing graze(const Anatomy& body, float phase) {
    const float down = smoothStep(0, 0.18f, phase) * smoothStep(1, 0.82f, phase);
    const float raised = toDegrees(std::atan2(body.neck.y, body.neck.z));
    const float nibble = wave(9 * phase);
    // Turning by `raised` brings the neck level, and 42 or 18 more takes it below. The head's
    // resting pitch is already in the mesh, so it is taken off: with 20, the head turns 35 to face
    // 55 down, before lean and nibbling.
    Bearing bearing{.shift = {0, -0.07f * down, 0},
                    .lean = {9 * down, 0, 0},
                    .neck = {(raised + (raised > 25 ? 42 : 18)) * down, 0, 0},
                    .head = {(55 - body.headPitch + 3 * nibble) * down, 0, 0},
                    .tail = {0, 0, 25 * wave(4 * phase)},
                    .gape = 4 * (1 + nibble) * down};
    bearing.feet[0].ahead = 0.15f * down;
    return bearing;
}

Bearing walk(const Gait& gait, float phase) {
    // The feet land left hind, left fore, right hind, right fore, a quarter of the cycle apart.
    Bearing bearing = striding(gait, phase, {0.25f, 0.75f, 0, 0.5f}, 45);
    bearing.shift.y = 0.008f * wave(2 * phase) - 0.045f;
    bearing.lean.z = 1.5f * wave(phase);
    bearing.neck.x = 8 + 3 * wave(2 * phase);
    bearing.tail.z = 12 * wave(phase);
    return bearing;
}

/// A gallop: the hind legs push, and the forelegs catch.
Bearing run(const Anatomy& body, const Gait& gait, float phase) {
    // The hind feet land at 0 and 0.1, the forefeet at 0.45 and 0.55. With a contact of 0.22, no
    // foot is down from 0.32 to 0.45, nor from 0.77 to the end.
    Bearing bearing = striding(gait, phase, {0.45f, 0.55f, 0, 0.1f}, 85);
    bearing.shift.y = 0.035f * wave(phase - 0.7f) - 0.09f;
    bearing.lean.x = 6 * wave(phase - 0.4f);
    // Taking off the lean cancels the trunk's rocking, so neck and head hold steady.
    bearing.neck.x = 50 * body.neck.y - bearing.lean.x;
    bearing.head.x = -6 - bearing.lean.x;
    bearing.tail.x = 35 + 12 * wave(phase);
    bearing.gape = body.paws ? 14 : 0;
    return bearing;
}

/// It gathers itself, springs, strikes and drops back. Paws swipe; horns and tusks toss.
Bearing attack(const Anatomy& body, float phase) {
    const float crouch = pulse(phase, 0, 0.22f, 0.4f);
    const float spring = pulse(phase, 0.24f, 0.46f, 0.95f);
    const float strike = pulse(phase, 0.4f, 0.52f, 0.75f);
    const float rear = spring * (body.paws ? 1 : 0.45f);
    Bearing bearing{
        .shift = {0, 0.2f * rear - 0.2f * crouch - 0.04f, 0.75f * spring - 0.12f * crouch},
        .lean = {6 * crouch - 26 * rear, 0, 0},
        .neck = {22 * crouch + 20 * rear, 0, 0},
        .head = {body.paws ? 18 * rear : 35 * crouch - 30 * strike, 0, 18 * strike},
        .tail = {40 * spring, 0, 20 * wave(2 * phase)},
        .gape = body.paws ? 12 + 32 * pulse(phase, 0.15f, 0.44f, 0.56f) : 0};
    const float leg = legLength(body);
    for (std::size_t i = 0; i < legs.size(); ++i) {
        const float swipe = legs[i].side * strike * 0.15f;
        // The hind feet lift only on the way: spring * (1 - spring) is 0 both at rest and at full
        // spring. At full strike the left forefoot's factor is 0.75 and the right one's 1.05.
        bearing.feet[i] =
            legs[i].front ? Footstep{(0.75f * spring + 0.55f * rear) * leg,
                                     (0.9f + swipe) * rear * leg, 20 * rear}
                          : Footstep{0.5f * spring * leg, 0.3f * spring * (1 - spring) * leg, 0};
    }
    return bearing;
}

Bearing flinch(float phase) {
    // Back at 0 at the end, so the held last frame is the standing pose.
    const float jolt = pulse(phase, 0, 0.25f, 1);
    return {.shift = Vec3{0.04f, -0.1f, -0.06f} * jolt,
            .lean = {0, 0, -6 * jolt},
            .neck = {-14 * jolt, 0, 0},
            .head = {-22 * jolt, 0, 0},
            .gape = 20 * jolt};
}

/// The forelegs buckle, and it keels over on to its side.
Bearing die(const Anatomy& body, float phase) {
    const float buckle = pulse(phase, 0, 0.3f, 0.75f);
    // Squared, so the fall gathers speed: at phase 0.385, halfway, it has done a quarter.
    const float over = std::pow(inverseLerp(0.12f, 0.65f, phase), 2.0f);
    const float bounce = 0.04f * pulse(phase, 0.65f, 0.73f, 0.85f);
    // In leg lengths, as `shift` is. It leaves the trunk's middle 0.45 of the chest's width above
    // the ground, as the body then lies on its side: from 1 m, with a width of 0.4, it drops 0.82
    // m.
    const float fall = (body.waist.height - 0.45f * body.chest.size.x) / legLength(body);
    Bearing bearing{.shift = {-0.4f * over, bounce - fall * over - 0.25f * buckle * (1 - over), 0},
                    .lean = {16 * buckle * (1 - over), 0, 86 * over},
                    .neck = Vec3{25, -12, 0} * smoothStep(0.3f, 0.9f, phase),
                    .head = {-20 * buckle, 0, 0},
                    .gape = 16 * over,
                    .limp = over};
    for (std::size_t i = 0; i < legs.size(); ++i) {
        bearing.feet[i] = {0.14f * legs[i].side * over, 0.1f * over, 35 * over};
    }
    return bearing;
}

}  // namespace

std::vector<ClipPtr> clipsOf(const Anatomy& body) {
    const Skeleton skeleton = skeletonOf(body);
    const auto bake = [&](std::string name, float length, Wrap wrap, const auto& bearingAt) {
        return bakePostures(
            skeleton, {.name = std::move(name), .length = length, .wrap = wrap},
            [&](float phase) { return postureOf(body, skeleton, bearingAt(phase)); });
    };
    const Gait amble = gaitOf(body, walkPace, 0.72f, 0.62f, 0.11f);
    const Gait gallop = gaitOf(body, runPace, 0.95f, 0.22f, 0.3f);
    return {bake("Idle", 3, Wrap::loop, idle),
            bake("Graze", 4, Wrap::loop, [&](float phase) { return graze(body, phase); }),
            bake("Walk", amble.cycle, Wrap::loop, [&](float phase) { return walk(amble, phase); }),
            bake("Run", gallop.cycle, Wrap::loop,
                 [&](float phase) { return run(body, gallop, phase); }),
            // Three to each bite.
            bake("Attack", 3.5f / 3, Wrap::loop, [&](float phase) { return attack(body, phase); }),
            bake("Hit", 0.35f, Wrap::hold, flinch),
            bake("Die", 1.1f, Wrap::hold, [&](float phase) { return die(body, phase); })};
}

StateMachinePtr machineOf(const std::vector<ClipPtr>& clips) {
    using enum ParameterKind;
    using namespace when;
    AnimatorLayer layer;
    for (const ClipPtr& clip : clips) {
        const float pace = clip->name == "Walk" ? walkPace : clip->name == "Run" ? runPace : 0;
        layer.states.push_back({.name = clip->name, .clip = clip, .groundSpeed = pace});
    }
    // Attack counts together with Moving: both on lead to Run, Attack alone to Attack. Walk
    // demands Attack off, so it cannot compete with that run. Running and attacking animals have
    // no way into Hit, and Hit goes back to Idle without a condition.
    layer.transitions = {
        {{}, "Die", {on("Die")}, 0.12f},
        {{"Idle", "Graze", "Walk", "Hit"}, "Run", {on("Moving"), on("Run")}},
        {{"Idle", "Graze", "Walk", "Hit", "Attack"}, "Run", {on("Moving"), on("Attack")}, 0.1f},
        {{"Idle", "Graze", "Walk", "Run"}, "Attack", {off("Moving"), on("Attack")}, 0.12f},
        {{"Attack"}, "Idle", {off("Attack")}},
        {{"Idle", "Graze", "Walk"}, "Hit", {on("Hit")}, 0.05f},
        {{"Idle", "Graze", "Run"}, "Walk", {on("Moving"), on("Walk"), off("Attack")}, 0.3f},
        {{"Walk", "Run"}, "Idle", {off("Moving")}},
        {{"Hit"}, "Idle", {}, 0.1f, 1},
        {{"Idle"}, "Graze", {on("Eat")}},
        {{"Graze"}, "Idle", {off("Eat")}, 0.4f},
    };
    return finishMachine({{{"Run", boolean},
                           {"Walk", boolean},
                           {"Attack", boolean},
                           {"Eat", boolean},
                           {"Moving", boolean},
                           {"Die", trigger},
                           {"Hit", trigger}},
                          {std::move(layer)}});
}

}  // namespace content::animals

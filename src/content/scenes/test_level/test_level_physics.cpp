/*
 * Runs two endless physics and navigation shows. CrateStack builds a small pyramid, blows it over,
 * clears it away and starts again, while Runner sends a soldier between posts over a navigation
 * mesh. Both live in routines started from onStart(), and the two functions at the end put them in
 * the scene.
 */
#include "content/scenes/test_level/test_level_physics.h"

#include "content/models/people/person.h"
#include "content/models/scenery/piece_kinds.h"
#include "engine/anim/animator.h"
#include "engine/nav/nav_agent.h"
#include "engine/nav/nav_mesh.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/scene.h"

namespace content {

using namespace engine;

namespace {

constexpr float crateSize = 0.7f;

Template looseCrate() {
    // The mesh is made once per template and shared by the crates spawned from it. The kind
    // "crate" must exist, as the result is used directly.
    const MeshPtr mesh = scenery::findPieceKind("crate")->model({.width = crateSize}).detail;
    return {"Crate", [mesh](Object& root) {
                root.add<BoxCollider>(Vec3{crateSize});
                root.add<Rigidbody>(10.0f);
                // The model is lowered by half a crate, 0.35, to bring its foot level with the
                // bottom of the box.
                auto& renderer =
                    root.addChild("Model", -axis::up * crateSize / 2.0f).add<MeshRenderer>();
                renderer.mesh = mesh;
                renderer.contactShadow = crateSize;
            }};
}

class CrateStack : public Component {
public:
    void onStart() override { start(toppleForever()); }

private:
    static constexpr int rows = 3;
    static constexpr float secondsStanding = 4;
    static constexpr float secondsFallen = 6;
    // From the middle of the stack's foot, a little to the left, just above the ground and one
    // metre behind, so the crates fly mostly towards -z.
    static constexpr Vec3 blastOffset{-0.3f, 0.2f, 1};
    static constexpr float blastForce = 3600;
    static constexpr float blastRadius = 4;

    Routine toppleForever() {
        const Template crate = looseCrate();
        while (true) {
            stack(crate);
            co_await seconds(secondsStanding);
            for (Rigidbody* body : object().getAllInChildren<Rigidbody>()) {
                body->addExplosionForce(blastForce, position() + blastOffset, blastRadius, 1);
                // The crates go after 5 seconds and the next stack comes after 6. The second
                // between them leaves the place empty, so new crates never meet old ones.
                destroy(body->object(), secondsFallen - 1);
            }
            co_await seconds(secondsFallen);
        }
    }

    // Each row has one crate fewer than the row below: 3, 2 and 1, six in all.
    void stack(const Template& crate) {
        for (int row = 0; row < rows; ++row) {
            for (int i = row; i < rows; ++i) {
                // Centres each row. Row 0 gives x = -1, 0, 1, row 1 gives -0.5 and 0.5, and row 2
                // gives 0.
                const Vec3 slot{i - (row + rows - 1) / 2.0f, row + 0.5f, 0};
                // The factor 1.08 spaces the centres 0.756 apart, which leaves 0.056 between
                // crates of 0.7 so that they do not start in contact.
                spawn(crate, object()).setLocalPosition(slot * crateSize * 1.08f);
            }
        }
    }
};

class Runner : public Component {
public:
    // Must hold at least one post before onStart(). The endless loop waits only inside the pass
    // over the posts, so an empty list would never give up the frame.
    std::vector<Vec3> posts;

    void onStart() override { start(runForever()); }

private:
    Routine runForever() {
        auto& agent = object().require<NavAgent>();
        auto& animator = object().require<Animator>();
        while (true) {
            for (Vec3 post : posts) {
                // The destination comes before the wait, which ends when the agent has no path
                // left. If none could be found, he just pauses and tries the next post.
                agent.setDestination(post);
                animator.setBool("canRun", true);
                while (agent.hasPath()) co_await nextFrame();
                animator.setBool("canRun", false);
                co_await seconds(1.5f);
            }
        }
    }
};

}  // namespace

void addTumblingCrates(Scene& scene, Vec3 place) {
    scene.create("Crates", place).add<CrateStack>();
}

void addRunner(Scene& scene, const Bounds& yard, Vec3 from, Vec3 to) {
    scene.create("Navigation").add<NavMesh>(yard);
    Object& runner = scene.create("Runner", from);
    addPersonModel(runner, Person::friendly);
    addPersonAnimator(runner, Person::friendly);
    runner.add<NavAgent>().angularSpeed = 480;
    // He already stands at `from`, so the far post comes first.
    runner.add<Runner>().posts = {to, from};
}

}  // namespace content

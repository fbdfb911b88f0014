/*
 * Holds weapons before an eye at the origin and judges what the player would see. The helpers
 * build a view model, play its clips to the end and work out where the skinned corners are, from
 * which isInPicture and covers answer by plain geometry without drawing anything. The tests then
 * move the root between its stored poses or play clips, and compare parts before and after.
 */
#include <algorithm>
#include <optional>

#include "content/models/weapons/weapon_models.h"
#include "content/models/weapons/weapon_names.h"
#include "engine/anim/clip_player.h"
#include "engine/platform/error.h"
#include "engine/render/mesh_renderer.h"
#include "support/engine_test.h"

using namespace content::weapons;
using namespace engine;

namespace {

class WeaponModelsTest : public EngineTest {
protected:
    /// The eye is at the scene's origin, looking along z.
    ViewModel hold(Model model) {
        // The view model can be made only inside the callback, where the root exists; the optional
        // carries it out.
        std::optional<ViewModel> made;
        build("Weapon", [&](Object& root) { made.emplace(addViewModel(root, model)); });
        runFrames();
        return *made;
    }

    void playThrough(const ViewModel& held, const char* name) {
        held.player.play(name);
        // The extra tenth of a second makes sure that the clip has reached its last pose.
        runSeconds(held.player.length(name) + 0.1f);
    }

    /// The corners of the weapon and the arms, as they are now posed, three to a triangle.
    static std::vector<Vec3> corners(const ViewModel& held) {
        const auto& skin = *held.root.getInChildren<SkinnedMeshRenderer>();
        std::vector<Vec3> all;
        for (const std::uint32_t index : skin.mesh->indices) {
            const Vertex& vertex = skin.mesh->vertices[index];
            const SkinnedMeshRenderer::Bone& bone = skin.bones[vertex.bone];
            // The rest pose takes the vertex from the mesh into its bone's space, and the bone's
            // present pose takes it from there into the world. Each vertex follows a single bone.
            all.push_back(bone.object->worldPose().toWorld(bone.rest.toLocal(vertex.position)));
        }
        return all;
    }

    static bool isInPicture(const ViewModel& held) {
        constexpr float widest = 21.0f / 9;
        const float slope = std::tan(toRadians(hipFieldOfView / 2));
        return std::ranges::any_of(corners(held), [&](Vec3 at) {
            // The picture's half height grows with distance: at a slope of 0.5, a corner 2 ahead
            // is inside up to 1 above or below the middle. Behind the eye the right side is
            // negative, so such corners never count.
            return std::abs(at.y) < at.z * slope && std::abs(at.x) < at.z * slope * widest;
        });
    }

    /// Whether anything covers the point `rise` above the middle of the picture, a metre ahead.
    static bool covers(const ViewModel& held, float rise) {
        const std::vector<Vec3> all = corners(held);
        const Vec3 sight{0, rise, 1};
        for (std::size_t first = 0; first < all.size(); first += 3) {
            const auto side = [&](int from, int to) {
                // Tells on which side of the plane through the eye and one edge the line of sight
                // runs. If it is the same side for all three edges, the line passes through the
                // triangle.
                return dot(cross(all[first + from], all[first + to]), sight);
            };
            // Accepting only negative sides ignores triangles that face away. The signs come out
            // the same for a triangle mirrored through the eye, so the depth test is needed to
            // drop those behind it.
            if (all[first].z > 0 && side(0, 1) < 0 && side(1, 2) < 0 && side(2, 0) < 0) return true;
        }
        return false;
    }
};

TEST_F(WeaponModelsTest, EveryWeaponLeavesThePictureWhenHolsteredOrLowered) {
    for (int id = 0; id < weaponCount; ++id) {
        SCOPED_TRACE(id);
        const ViewModel held = hold(Model{id});
        playThrough(held, clip::hide);
        EXPECT_FALSE(isInPicture(held));
        playThrough(held, clip::ready);
        EXPECT_TRUE(isInPicture(held));
        // At the hip the middle of the picture must stay free.
        EXPECT_FALSE(covers(held, 0));
        held.root.setLocalPosition(held.poses.lowered);
        EXPECT_FALSE(isInPicture(held));
        destroyNow(held.root);
    }
}

TEST_F(WeaponModelsTest, TheFrontSightJustTouchesTheCentreLineWhenAimed) {
    for (const Model model : {Model::pistol, Model::revolver, Model::shotgun, Model::thumper,
                              Model::slugger, Model::machineGun}) {
        SCOPED_TRACE(static_cast<int>(model));
        const ViewModel held = hold(model);
        held.root.setLocalPosition(held.poses.aim);
        runFrames();
        // Covered just below the centre and clear just above it, the top of the sight lies within
        // 0.001 of the line at a distance of 1.
        EXPECT_TRUE(covers(held, -0.001f));
        EXPECT_FALSE(covers(held, 0.001f));
    }
}

TEST_F(WeaponModelsTest, TheScopeTakesTheRiflesPlaceOnlyAtTheEye) {
    const ViewModel held = hold(Model::sniperRifle);
    // Lowering the rifle after aiming shows that the change is undone as well.
    for (const bool aimed : {true, false}) {
        held.root.setLocalPosition(aimed ? held.poses.aim : held.poses.hip);
        runFrames();
        EXPECT_EQ(held.part("ScopeView").active(), aimed);
        EXPECT_NE(held.root.getInChildren<SkinnedMeshRenderer>()->enabled(), aimed);
    }
}

TEST_F(WeaponModelsTest, DrawingAgainUndoesAReloadThatWasCutShort) {
    const ViewModel held = hold(Model::assaultRifle);
    const Object& magazine = held.part(part::magazine);
    const Vec3 seated = magazine.position();
    held.player.play(clip::reload);
    runSeconds(held.player.length(clip::reload) * 0.4f);
    // Proves that the reload was cut short with the magazine out; otherwise the last check would
    // pass without testing anything.
    EXPECT_GT(distance(magazine.position(), seated), 0.2f);

    playThrough(held, clip::ready);
    EXPECT_TRUE(isNear(magazine.position(), seated));
}

TEST_F(WeaponModelsTest, TheShieldStaysUpWhileItsGunFiresAndReloads) {
    const ViewModel held = hold(Model::shield);
    playThrough(held, clip::guard);
    const Vec3 raised = held.part("Shield").position();
    playThrough(held, clip::fire);
    playThrough(held, clip::reload);
    EXPECT_TRUE(isNear(held.part("Shield").position(), raised));
}

TEST_F(WeaponModelsTest, AMissingPartOrModelIsAnError) {
    EXPECT_THROW(hold(Model::meleeHand).part(part::magazine), Error);
    // The count is one past the last valid model.
    EXPECT_THROW(bareWeapon(Model{modelCount}), Error);
}

}  // namespace

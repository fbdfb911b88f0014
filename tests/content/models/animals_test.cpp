/*
 * Walks an animal of each species over the ground and checks that one foot stays where it lands.
 * The Walk clip moves the legs while the test itself moves the root, so the foot holds still only
 * if walkPace fits the clip.
 */
#include "content/models/animals/animal_clips.h"
#include "content/models/animals/animal_model.h"
#include "engine/anim/clip_player.h"
#include "engine/scene/scene.h"
#include "support/engine_test.h"

using namespace engine;
using namespace content::animals;

namespace {

using AnimalModelTest = EngineTest;

TEST_F(AnimalModelTest, AWalkingFootHoldsItsSpotOfGround) {
    for (Species species : allSpecies) {
        const Model& model = modelOf(species);
        Object& root = scene().create("Animal");
        addModel(root, species);
        auto& player = root.add<ClipPlayer>();
        for (const ClipPtr& clip : model.clips) player.addClip(clip);
        player.play("Walk");

        // This leg lands as the cycle begins, and is down for over half of it.
        constexpr Leg leg = legs[2];
        // The bone is found by its name, which the skeleton and the object built from it share.
        const Object& shank = root.child(model.skeleton.bones[leg.shank()].name);
        const auto step = [&] {
            root.translate(axis::forward * walkPace * frameLength);
            runFrames();
            // Foot and joint are both given in the model's space, so their difference is the foot
            // as seen from the shank, which the shank's current pose then carries into the world.
            return shank.worldPose().toWorld(footOf(model.body, leg) -
                                             model.skeleton.joint(leg.shank()));
        };
        const Vec3 planted = step();
        EXPECT_NEAR(planted.y, 0, 0.02f) << nameOf(species);
        for (float time = frameLength; time < player.length("Walk") / 2; time += frameLength) {
            EXPECT_LT(distance(step(), planted), 0.03f) << nameOf(species);
        }
    }
}

}  // namespace

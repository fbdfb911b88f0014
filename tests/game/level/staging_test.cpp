/*
 * Runs small levels written as JSON and checks what is staged around the fighting: the intro, the
 * briefing, the cut scene between locations and the lightmaps. The base fixture loads the level,
 * game time is then run forward in measured steps, and the tests look at which camera, panel or
 * clip is current just before and after a change is due.
 */
#include "engine/audio/audio_source.h"
#include "engine/render/camera.h"
#include "engine/render/environment.h"
#include "engine/render/screen.h"
#include "engine/scene/resources.h"
#include "engine/ui/widget.h"
#include "game/core/sound_controller.h"
#include "game/level/cut_scene.h"
#include "game/level/intro.h"
#include "game/level/lightmaps.h"
#include "support/level_test.h"

using namespace engine;
using namespace game;

namespace {

class StagingTest : public LevelTest {
protected:
    // Puts the given fields at the top of the level and the same one-soldier wave in both
    // locations. A comma follows the fields, so they must not be empty or end in one. Doubled
    // braces come out of the format as single ones.
    static std::string levelWith(std::string_view fields) {
        constexpr char wave[] =
            R"("soldiers": [{"spawns": [{"unit": "rifleman", "does": "idle", "at": [60, 90], "damage": 0}]}])";
        return fmt::format(R"({{"rig": 0, {0}, "locations": [
            {{"name": "A", "start": {{"at": [0, 0]}}, "cutScene": [[5, 0], [5, 40]], {1}}},
            {{"name": "B", {1}}}]}})",
                           fields, wave);
    }

    static constexpr char intro[] = R"("intro": {
        "flight": [{"at": [0, 30, -90], "faces": [0, 0]}, {"at": [0, 9, -20], "faces": [0, 0]}],
        "closeUp": [{"at": [2, 2, 5], "faces": [0, 0]}, {"at": [1, 2, 4], "faces": [0, 0]}]})";
};

TEST_F(StagingTest, AnIntroLeftAloneCutsOnceAndOpensTheBriefingAfterElevenSeconds) {
    loadLevel(levelWith(intro));
    runSeconds(5);
    EXPECT_EQ(Camera::main()->object().name, "Flight");
    const SoundController& sounds = *hub().soundController;
    // Held by reference, so the later check reads whatever clip is set by then.
    const AudioClip& music = sounds.object().require<AudioSource>().clip;
    EXPECT_TRUE(music == sounds.IntroBg);
    runSeconds(6.4f);
    EXPECT_EQ(Camera::main()->object().name, "CloseUp");
    EXPECT_FALSE(isShown("Briefing"));
    runSeconds(0.5f);
    EXPECT_TRUE(isShown("Briefing"));
    EXPECT_EQ(Camera::main()->object().root().tag, tag::player);
    EXPECT_TRUE(music == sounds.inGameBgMusic);
}

TEST_F(StagingTest, AnIntroSkippedAtItsLastMomentDoesNotOpenTheBriefingAgain) {
    loadLevel(levelWith(intro));
    // The briefing would open by itself between 11.4 and 11.9 seconds. The panel is closed by hand
    // after the skip, so a second opening would be seen.
    runSeconds(11.4f);
    hud().ButtonClicks("SkipIntro");
    EXPECT_TRUE(isShown("Briefing"));
    hud().descriptionPanel->setActive(false);
    runSeconds(2);
    EXPECT_FALSE(isShown("Briefing"));
    EXPECT_FALSE(scene().find<IntroCompleteScript>(Search::all));
}

TEST_F(StagingTest, AClearedLocationPlaysItsCutSceneForFiveSeconds) {
    playLevel(levelWith(R"("moveable": true)"));
    // Reports the wave's one soldier as killed without a shot. The cut scene is still absent at
    // 2.8 seconds, runs at 7.8 and is gone at 8.3.
    level().IncrementEnemiesCountWithTypeNew(EnemyKillType::soldier, KillShot::body);
    runSeconds(2.8f);
    EXPECT_FALSE(isShown("CutScene"));
    runSeconds(5);
    ASSERT_TRUE(isShown("CutScene"));
    const Rect inset = scene().findByName("CutScene")->require<Widget>().screenRect();
    EXPECT_NEAR(inset.centre().y, screen().size().y / 2, 1);
    EXPECT_GT(scene().find<IntroCharacterMovement>()->position().z, 15);
    runSeconds(0.5f);
    EXPECT_FALSE(isShown("CutScene"));
    EXPECT_FALSE(isShown("Comrade"));
}

TEST_F(StagingTest, ALevelInstallsItsLightmapsAndAMissingSetClearsThem) {
    loadLevel(levelWith(R"("lightmaps": 2)"));
    const auto& lightmaps = scene().create("Air").add<Environment>().lightmaps;
    runSeconds(1.5f);
    EXPECT_EQ(lightmaps[7], resources().load<TexturePtr>("LightMaps/Level2/Lightmap-7_comp_light"));

    // Set 99 does not exist, so the maps of set 2 must give way to an empty set.
    level().start(VxLightMapLoader::LoadLightMap(99));
    runSeconds(0.2f);
    EXPECT_EQ(lightmaps, Environment::Lightmaps{});
}

}  // namespace

/*
 * Exercises the game's long-lived hub through saved progress, events, object lifetime and sound.
 * Tests write preferences or settings first and then call the hub, because its answers derive from
 * them. A Ref turns false once its object is destroyed, which is how survival is checked, and a
 * log records what was played.
 */
#include <gmock/gmock.h>

#include "engine/audio/audio_source.h"
#include "engine/scene/scene_library.h"
#include "game/core/constants.h"
#include "game/core/event_manager.h"
#include "game/core/missions/mission_reader.h"
#include "game/core/missions/vx_game_data_loader_inspector.h"
#include "game/core/sound_controller.h"
#include "support/game_test.h"
#include "support/sound_log.h"

using namespace engine;
using namespace game;
using testing::ElementsAre;

namespace {

using Hub = GameTest;

TEST_F(Hub, OnlyWinningTheLastOpenLevelMovesProgress) {
    // Progress is stored as mission_level, and only a win on exactly that level moves it. From
    // 2_10 it rolls over to 3_1, while 3_10 stays put although the result is still nextMission.
    // 1_11 lies past the tenth level and changes nothing.
    const struct {
        const char* before;
        int mission, level;
        Unlocked result;
        const char* after;
    } cases[] = {{"1_4", 1, 4, Unlocked::nextLevel, "1_5"},
                 {"1_5", 1, 2, Unlocked::nothing, "1_5"},
                 {"2_4", 1, 4, Unlocked::nothing, "2_4"},
                 {"2_10", 2, 10, Unlocked::nextMission, "3_1"},
                 {"3_10", 3, 10, Unlocked::nextMission, "3_10"},
                 {"1_11", 1, 11, Unlocked::nothing, "1_11"}};
    for (const auto& [before, mission, level, result, after] : cases) {
        preferences().setString("unlockedMissions", before);
        // The results are dropped: the getters are called so that the hub takes in the text just
        // stored.
        hub().getUnlockedMissions();
        hub().getUnlockedLevels();
        hub().SelectedMission = mission;
        hub().SelectedLevel = level;
        EXPECT_EQ(hub().UnlockNextStage(), result) << before;
        EXPECT_EQ(preferences().getString("unlockedMissions"), after);
    }
}

TEST_F(Hub, DamagedProgressReadsAsTheFirstLevel) {
    // The fallback covers both halves. 2_0 gives mission 1 as well, not mission 2 with a mended
    // level.
    for (const char* text : {"", "2", "2_", "2_0", "-1_3", "2_3_4", "a_3", "2_99999"}) {
        preferences().setString("unlockedMissions", text);
        EXPECT_EQ(hub().getUnlockedMissions(), 1) << text;
        EXPECT_EQ(hub().getUnlockedLevels(), 1) << text;
    }
}

TEST_F(Hub, TheFirstManagerOutlivesScenesAndLaterCopiesLeave) {
    const Ref<EventManager> first = hub().eventManager;
    const Ref<Object> lateCopy = scene().create("Copy").add<EventManager>().object();
    // The two copies go at different times: adding the inspector destroys its object at once,
    // while the extra EventManager lasts until frames run.
    const Ref<Object> promptCopy = scene().create("Copy");
    promptCopy->add<VxGameDataLoaderInspector>();
    EXPECT_TRUE(lateCopy);
    EXPECT_FALSE(promptCopy);
    runFrames();
    EXPECT_FALSE(lateCopy);

    scenes().define("Other", [](Scene&) {});
    scenes().load("Other");
    runFrames();
    // first is tested too, since two empty references would also compare equal.
    EXPECT_TRUE(first && hub().eventManager == first);
    EXPECT_TRUE(findLevelInTable(1, 1));
    EXPECT_EQ(&MissionReader::Instance().object(), &hub().object());
}

// Each call appends a letter, so the string shows order as well as number. dropB changes the list
// while the event is being sent.
struct Listener : Component {
    std::string heard;

    void a() { heard += 'a'; }
    void b() { heard += 'b'; }
    void dropB() { EventManager::gameOver().remove(*this, &Listener::b); }
};

TEST_F(Hub, AnEventCallsItsListAsItStoodAndRemovesTheLastEqualPair) {
    auto& listener = scene().create("Listener").add<Listener>();
    for (auto operation : {&Listener::b, &Listener::dropB, &Listener::a, &Listener::b}) {
        EventManager::gameOver().add(listener, operation);
    }
    hub().eventManager->GameStarted();
    // The list starts as b, dropB, a, b. The first round still calls the b that dropB removes,
    // giving "bab"; the second removes the other b and gives "ba"; the third gives "a".
    for (int i = 0; i < 3; ++i) hub().eventManager->GameOver();
    destroyNow(listener.object());
    hub().eventManager->GameOver();
    EXPECT_EQ(listener.heard,
              "bab"
              "ba"
              "a");
}

TEST_F(Hub, SoundAndMusicEachObeyTheirOwnSetting) {
    SoundLog log;
    SoundController& player = *hub().soundController;
    const auto playBoth = [&] {
        player.PlayButtonClick();
        player.playVoice(16);
        player.PlayMainMenuMusic();
        return log.take();
    };
    // Sound is silent at 2 and heard at 0, and music is silent at 1, so each half leaves only the
    // other kind to be heard.
    Constants::setSound(2);
    EXPECT_THAT(playBoth(), ElementsAre(player.mainMenuBg.name()));
    Constants::setSound(0);
    Constants::setMusic(1);
    EXPECT_THAT(playBoth(), ElementsAre(player.buttonClickClip.name(), player.voices[16].name()));
}

TEST_F(Hub, AVoicePlaysOnTheGivenSourceOrSofterOnTheControllersOwn) {
    SoundLog log;
    auto& radio = scene().create("Radio").add<AudioSource>();
    // There is no voice -1 or 17, so of six calls only the two for voice 3 are logged.
    for (int id : {-1, 3, 17}) {
        hub().soundController->playVoice(id, &radio);
        hub().soundController->playVoice(id);
    }
    ASSERT_EQ(log.played.size(), 2u);
    EXPECT_EQ(log.played[0].source.get(), &radio);
    EXPECT_EQ(log.played[0].volumeScale, 1);
    EXPECT_EQ(log.played[1].volumeScale, 0.9f);
}

}  // namespace

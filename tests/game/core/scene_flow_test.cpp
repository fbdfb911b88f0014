/*
 * Follows the way from loading bars and scene loaders into the menu and the playing ground, and
 * checks the older language dropdown. Small scenes stand in for the real ones. Loads finish over
 * several frames, so the tests let frames or seconds pass between a request and its result.
 */
#include <gtest/gtest.h>

#include "engine/scene/resources.h"
#include "engine/scene/scene_library.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/localisation.h"
#include "engine/ui/picture.h"
#include "game/core/language.h"
#include "game/core/scene_names.h"
#include "game/core/startup/initializer.h"
#include "game/core/startup/loading_game_ui.h"
#include "game/core/startup/scene_loaders.h"
#include "game/core/tags.h"
#include "support/game_test.h"

using namespace engine;
using namespace game;

namespace {

class SceneFlow : public GameTest {
protected:
    SceneFlow() {
        scenes().define(sceneName::mainMenuNew, [](Scene&) {});
        scenes().define(sceneName::gamePlay, [](Scene&) {});
        // The spawn point is what the initializer test relies on: the player must end up at 1, 2,
        // 3.
        scenes().define(sceneName::testLevel, [](Scene& ground) {
            ground.create("Start", {1, 2, 3}).tag = tag::spawnPoint;
        });
    }

    static Picture& addBar(std::string name, float duration) {
        const auto fill = [&](Object& root) {
            auto& loading = root.add<LoadingGameUI>();
            loading.loadingBar = root.add<Picture>();
            loading.screenName = name;
            loading.screenTime = duration;
        };
        return build("Bar", fill).require<Picture>();
    }
};

TEST_F(SceneFlow, OnlyTheFullBarNamedLoadingOpensTheMenu) {
    const Picture& other = addBar("Other", 1);
    // The shorter bar is full long before the first check, yet opens nothing because of its name.
    const Picture& loading = addBar("Loading", 4);
    runSeconds(3.9f);
    EXPECT_EQ(other.fill, 1);
    // 3.9 of 4 seconds would be 0.975 on an even scale, so the bar does not simply follow the
    // time.
    EXPECT_NEAR(loading.fill, 0.9f, 0.02f);
    EXPECT_FALSE(scenes().isLoaded(sceneName::mainMenuNew));
    runSeconds(0.2f);
    EXPECT_TRUE(scenes().isLoaded(sceneName::mainMenuNew));
}

TEST_F(SceneFlow, PlaceholdersLastUntilTheBackgroundLoadIsDone) {
    const Ref<Object> placeholder = scene().create("Placeholder");
    auto& loader = scene().create("Loader").add<SceneLoader>();
    // The null entry must be passed over without harm.
    loader.objsToDelete = {placeholder, nullptr};
    runUntil([] { return scenes().isLoaded(sceneName::gamePlay); }, 1);
    // Still there at the moment the scene counts as loaded; it goes in the frames after that.
    EXPECT_TRUE(placeholder);
    runFrames();
    EXPECT_FALSE(placeholder || loader.running());
}

TEST_F(SceneFlow, TheInitializerOutlivesItsLoadAndPlacesThePlayer) {
    resources().define<Template>(Initializer::playerTemplate, [] {
        return Template{"Dorn", [](Object&) {}};
    });
    auto& initializer = scene().create("Initializer").add<Initializer>();
    runFrames();
    initializer.Initialize();
    // The load takes some frames, and the initializer must live through it to place the player in
    // the new scene.
    runFrames(4);
    ASSERT_TRUE(scene().findByName("Dorn"));
    EXPECT_TRUE(isNear(scene().findByName("Dorn")->position(), {1, 2, 3}));
}

TEST_F(SceneFlow, TheOlderDropdownChoosesAmongTheFirstTenLanguages) {
    Object& menu = build("Menu", [](Object& root) {
        auto& dropdown = root.add<Dropdown>();
        // One option for each language, so that position 10 exists in the list.
        dropdown.options.resize(languages.size());
        root.add<MainMenuLocalization>().dropdown = dropdown;
    });
    // Position 3 chooses Russian. Position 10 is the eleventh: it is stored as DDValue, but the
    // language stays as the round before left it.
    for (int position : {3, 10}) {
        menu.require<Dropdown>().setIndex(position);
        menu.require<MainMenuLocalization>().FuctionDropdown(menu.require<Dropdown>());
        EXPECT_EQ(preferences().getInt("DDValue"), position);
        EXPECT_EQ(preferences().getString("Language"), "Russian");
        EXPECT_EQ(localisation().language().name, "Russian");
    }
}

}  // namespace

/*
 * Builds the managers that outlive single scenes and fills them with sounds, tables and settings.
 * addPersistentManagers() is the gate: it runs addManagers() through the scene's assemble() when
 * no SplashLoadingManager is found, and otherwise just looks that one up. The helpers add a
 * manager and set its fields in one expression, loading data files as they go, so a fault in a
 * table shows at startup and not in the middle of play. prepareGame() then adds the step that
 * needs a finished set, the local reading of the missions.
 */
#include "content/scenes/persistent_managers.h"

#include "content/models/weapons/weapon_models.h"
#include "content/rewards/reward_tables.h"
#include "content/screens/services/advertising.h"
#include "content/screens/services/promotion.h"
#include "content/sounds/interface_sounds.h"
#include "content/sounds/music.h"
#include "content/sounds/voices.h"
#include "content/sounds/world_sounds.h"
#include "engine/audio/audio_source.h"
#include "engine/input/input.h"
#include "engine/platform/data_node.h"
#include "engine/platform/error.h"
#include "engine/scene/scene.h"
#include "engine/ui/widget.h"
#include "game/core/addresses.h"
#include "game/core/debug/console.h"
#include "game/core/event_manager.h"
#include "game/core/json/json_serializer.h"
#include "game/core/missions/mission_reader.h"
#include "game/core/missions/missions_files.h"
#include "game/core/missions/vx_game_data_loader_inspector.h"
#include "game/core/sound_controller.h"
#include "game/core/startup/splash_loading_manager.h"
#include "game/economy/ads/vx_ads_manager.h"
#include "game/economy/daily/custom_notification_manager.h"
#include "game/economy/daily/daily_login_manager.h"
#include "game/economy/goals/daily_task_manager.h"
#include "game/economy/gun_catalogue.h"
#include "game/economy/promotion/promotional_splash.h"
#include "game/economy/promotion/rate_us_controller.h"
#include "game/economy/store_manager.h"
#include "game/economy/weapon_manager_store.h"
#include "game/level/score_manager.h"
#include "game/level/user_level_status_manager.h"

namespace content {

using namespace engine;
using namespace game;

namespace {

// Each manager gets an object of its own, under the given name. The returned reference lets the
// caller fill the component in the same expression, as addManagers() does with gunModels.
template <class Manager>
Manager& addManager(std::string name) {
    return scene().create(std::move(name)).add<Manager>();
}

// The controller needs an AudioSource on its own object, and that source loops from the start.
// blastClip takes the front of the explosion sounds, so that list must hold at least one clip.
void fillSounds(SoundController& player) {
    player.object().add<AudioSource>().loop = true;
    player.buttonClickClip = sounds::buttonClick();
    player.mainMenuBg = sounds::menuTheme();
    player.IntroBg = sounds::introTheme();
    player.inGameBgMusic = sounds::combatTheme();
    player.gameOverClip = sounds::gameOverSting();
    player.consumeStoreProduct = sounds::purchase();
    player.claimProduct = sounds::claimReward();
    player.giftPopUp = sounds::giftPopUp();
    player.gameOverVoice = sounds::gameOverVoice();
    player.collectStar = sounds::collectStar();
    player.alertAnimalClip = sounds::alert();
    player.blastClip = sounds::explosions().front();
    player.typeWriterTick = sounds::typewriterTick();
    player.gunCollectSound = sounds::pickUp();
    player.voices = sounds::radioVoices();
}

// Decodes the shipped text, reads the missions from it, and regroups them into the rows that
// VxGameDataLoaderInspector holds.
std::vector<MissionsFromInspector> missionTable() {
    const VxMap file(Utils::JsonSerializer::Decode(shippedMissionsText()));
    const std::vector<Mission> missions = readMissions(file);
    // Text that cannot be decoded and text that decodes to no missions both end here as an empty
    // list, which is why one message covers both.
    if (missions.empty()) throw Error("MissionsMeta/Missions.json is not JSON that holds missions");
    return missionTableFrom(missions);
}

// Reads the guns for WeaponManagerStore from guns.json, through the catalogue's own reader.
std::vector<GunModel> storeGuns() {
    const DataNode file = DataNode::load("guns.json");
    std::vector<GunModel> guns = readGunCatalogue(file);
    // The count must match exactly: one gun more is refused just as one fewer is. The failure is
    // raised on the "guns" node, so that it points at that part of the file. When a gun is added
    // to the file, storeGunCount has to change with it.
    if (std::ssize(guns) != weapons::storeGunCount) {
        file["guns"].fail(fmt::format("expected the {} guns of the store", weapons::storeGunCount));
    }
    return guns;
}

void addConsole() {
    auto& console = addManager<Console>("Console");
    console.object().makePersistent();
    console.textStyle = {.size = 11, .align = anchor::left, .shrinkTo = 1, .lineSpacing = 1};
    console.backGroundColor = Color{}.shaded(0).withAlpha(0.8f);
}

// The achievements, the calendar and the tasks are each read from a file under rewards/ and handed
// over as soon as their manager is made.
void addDailyRewards() {
    addManager<CustomNotificationManager>("CustomNotificationManager");
    addManager<AchievementsManager>("AchievementsManager")
        .setModelFromJson(readAchievements(DataNode::load("rewards/achievements.json")));
    addManager<DailyLoginManager>("DailyLoginManager");
    addManager<DailyBonusManager>("DailyBonusManager").rewardItemsList =
        readCalendar(DataNode::load("rewards/calendar.json"));
    addManager<DailyTaskManager>("DailyTaskManager")
        .setModelFromJson(readTaskGroups(DataNode::load("rewards/tasks.json")));
    shippedWheel();  // The menu's wheel turns later, but its file is refused now, as these are.
}

void addServices() {
    fillAdvertising(addManager<VxAdsManager>("VxAdsManager"));
    addManager<RateUsController>("RateUsController");
    fillPromotedGames(addManager<PromotionalSplashScreenController>("PromotionalSplashes"));
}

/// They wake in this order, so each may use those above it.
void addManagers() {
    addManager<EventManager>("EventManager");
    fillSounds(addManager<SoundController>("SoundController"));
    addManager<ScoreManager>("ScoreManager");
    addManager<UserLevelStatusManager>("UserLevelStatusManager");
    addManager<StoreManager>("StoreManager");
    addManager<WeaponManagerStore>("WeaponManagerStore").gunModels = storeGuns();
    addManager<VxGameDataLoaderInspector>("VxGameDataLoader").mission = missionTable();
    addDailyRewards();
    addServices();
    addresses();  // Now, so that a fault in the file stops the program before the splash.

    // This comes after the managers above because its presence marks the set as made:
    // addPersistentManagers() searches for this type. Moved to the top, it could be found although
    // a later step had thrown.
    addManager<SplashLoadingManager>("SplashLoadingManager").setLanguage();
    // The flag is read once, while the set is built. Turning devKeys on later adds no console.
    if (input().devKeys) addConsole();
}

}  // namespace

SplashLoadingManager& addPersistentManagers() {
    // The search comes before assemble(), so a second call leaves the existing set alone. The
    // result is looked up again below because assemble() is not used to hand back the loader.
    if (!scene().find<SplashLoadingManager>()) scene().assemble(addManagers);
    return *scene().find<SplashLoadingManager>();
}

// The managers must exist first, since the loader among them does the reading. An empty
// missionsList stands for "not read yet", so a repeated call with missions in place reads nothing.
void prepareGame() {
    SplashLoadingManager& loader = addPersistentManagers();
    if (MissionReader::Instance().missionsList.empty()) loader.callToCheckLocally();
}

}  // namespace content

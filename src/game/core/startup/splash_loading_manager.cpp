/*
 * Chooses which missions text the game reads and then opens a menu. `download` is the main path:
 * it waits for the request, and then a failure, the `checkFromLocalRepo` flag or a comparison of
 * versions decides between the downloaded, the reference and the shipped text. Whichever is chosen
 * goes to the one `MissionReader`, and this happens before the menu is opened. The slider follows
 * the request where there is one.
 */
#include "game/core/startup/splash_loading_manager.h"

#include "engine/platform/download.h"
#include "engine/platform/files.h"
#include "engine/platform/preferences.h"
#include "engine/platform/profile_folder.h"
#include "engine/scene/scene_library.h"
#include "engine/ui/slider.h"
#include "game/core/json/json_serializer.h"
#include "game/core/language.h"
#include "game/core/missions/mission_reader.h"
#include "game/core/missions/missions_files.h"
#include "game/core/missions/record_reader.h"
#include "game/core/scene_names.h"
#include "game/core/startup/documents_path.h"

namespace game {

using namespace engine;

namespace {

constexpr char versionKey[] = "MissionVersion";
constexpr char referenceName[] = "MissionsDownloaded";

/// 0 for a text that does not give one.
float versionOf(std::string_view missionsText) {
    const VxMap root(Utils::JsonSerializer::Decode(missionsText));
    float version = 0;
    RecordReader(root).read("Version", version, 0);
    return version;
}

void openUnlessInOlderMenu(std::string_view name) {
    // While "MainMenu" is active nothing is loaded, whichever menu was asked for.
    if (scenes().activeName() != sceneName::mainMenu) scenes().load(name);
}

}  // namespace

void SplashLoadingManager::onStart() {
    if (checkFromLocalRepo) showProgress(0.5f);
}

void SplashLoadingManager::setLanguage() {
    applyStoredLanguage();
}

void SplashLoadingManager::callToCheckLocally() {
    MissionReader::Instance().ReadFromResources(shippedMissionsText());
}

void SplashLoadingManager::loadScene() {
    showProgress(1);
    openUnlessInOlderMenu(sceneName::mainMenuNew);
}

void SplashLoadingManager::IsFileExists(const std::string& file, const std::string& extension) {
    if (!fileExists(file + '.' + extension)) start(download(file));
    logInfo("{}", fileExists(getPath(file) + '.' + extension) ? "True" : "False");
}

// The address is taken by value, because the routine goes on after its caller has returned and a
// reference could dangle.
Routine SplashLoadingManager::download(std::string url) {
    const Download request(url);
    // Progress is shown before the first wait and again after each frame, so the slider also gets
    // the value at which the request ended.
    for (showProgress(request.progress()); !request.done(); showProgress(request.progress())) {
        co_await nextFrame();
    }
    if (request.failed()) {
        logWarning("the missions could not be downloaded: {}", request.error());
        readWithoutDownload();
    } else {
        logInfo("VX :: {}", request.text());
        if (checkFromLocalRepo) {
            // With the flag set, the downloaded text is only logged and has no say in what is
            // read.
            callToCheckLocally();
        } else {
            co_await seconds(0.2f);
            readNewerOf(request.text(), referenceMissionsText());
        }
    }
    openUnlessInOlderMenu(sceneName::mainMenu);
}

// A failed download still ends with missions being read: the reference text if its file is found,
// otherwise the shipped one.
void SplashLoadingManager::readWithoutDownload() {
    const std::string location = getPath(referenceName);
    if (fileExists(location + ".txt")) {
        MissionReader::Instance().ReadFromResources(referenceMissionsText());
        logInfo("path {}", location);
    } else {
        callToCheckLocally();
        logInfo(" not exists");
    }
}

void SplashLoadingManager::readNewerOf(const std::string& downloaded,
                                       const std::string& reference) {
    const float version = versionOf(downloaded);
    logInfo("ver{}", version);
    // Only a strictly higher version wins: 1.2 replaces 1.1, but 1.1 against 1.1 keeps the
    // reference. A download that gives no version counts as 0, so it cannot replace a reference
    // numbered 0 or more.
    if (version > versionOf(reference)) {
        MissionReader::Instance().ReadFromResources(downloaded);
        preferences().setFloat(versionKey, version);
    } else {
        MissionReader::Instance().ReadFromResources(reference);
        logInfo("here in {}", reference);
        logInfo("here in {}", getPath(referenceName));
    }
}

std::string SplashLoadingManager::getPath(std::string_view name) const {
    logInfo("aaaho");
    return fmt::format("jar:file://{}/MissionsMeta/{}", profileFolder().root(), name);
}

std::string SplashLoadingManager::GetiPhoneDocumentsPath() const {
    return documentsPath();
}

void SplashLoadingManager::showProgress(float progress) {
    if (loadingSlider) loadingSlider->setValue(progress);
}

}  // namespace game

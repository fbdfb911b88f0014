#pragma once

#include "game/core/persistent_manager.h"

namespace engine {
class Slider;
}

namespace game {

/// The steps of starting the game: the language, the missions data, and the way to the menu.
class SplashLoadingManager : public PersistentManager<SplashLoadingManager> {
public:
    bool checkFromLocalRepo = false;            ///< Never prefers a download to the shipped file.
    engine::Ref<engine::Slider> loadingSlider;  ///< May be null.

    SplashLoadingManager() : PersistentManager(nullptr, CopyRemoval::atOnce) {}

    void setLanguage();
    /// Reads the shipped missions file.
    void callToCheckLocally();
    /// Opens the menu, unless the older one is open.
    void loadScene();

    /// Downloads from the address `file`, unless a file of that name and extension exists.
    void IsFileExists(const std::string& file, const std::string& extension);
    /// Reads the missions at `url` if they are newer than ours, and ours otherwise; then opens the
    /// older menu.
    engine::Routine download(std::string url);

    std::string getPath(std::string_view name) const;
    std::string GetiPhoneDocumentsPath() const;

    void onStart() override;

private:
    void showProgress(float progress);
    void readWithoutDownload();
    void readNewerOf(const std::string& downloaded, const std::string& reference);
};

}  // namespace game

#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace engine {
class Button;
class Download;
class Label;
class Picture;
}  // namespace engine

namespace game {

/// The updater screen: brings each data file in the profile folder up to date, one after another.
/// A failure stops the list, changes nothing stored, and offers to start again.
class StartUp : public engine::Component {
public:
    /// What the button does.
    enum class Action { refresh, next };

    std::vector<std::string> files;  ///< Plain names, with no folder or extension.
    std::vector<std::string> url;    ///< The address of each.
    engine::Ref<engine::Label> progress;
    engine::Ref<engine::Picture> bar;
    engine::Ref<engine::Button> ActionButton;  ///< Has a label below it.

    std::string fileName;  ///< The file in hand, and its address.
    std::string fileURL;
    std::string filePath;  ///< The last result of `getPath`.
    int counter = 0;       ///< Files started so far.
    Action action = Action::refresh;

    void BtnAction();
    /// Starts on the next file, or ends the list.
    void chkFile();
    void checkFileExists(const std::string& file);
    /// Inside the profile folder. A name that has a separator or ".." in it is an `Error`.
    std::string getPath(std::string_view name);
    /// Shows the version that an XML text gives. One that gives none is an `Error`.
    void readingXml(std::string_view file);
    std::string GetiPhoneDocumentsPath() const;

    /// Compares the published version with the stored one.
    engine::Routine validateVersion(std::string address);
    /// Installs a newer version.
    engine::Routine downloadingUpdate(std::string address);
    /// Fetches a file that has no copy yet, as a missions text.
    engine::Routine download(std::string address);

    void onStart() override;
    void onFrame() override;

private:
    engine::Routine waitFor(const engine::Download& request, std::string_view status);
    bool save(std::string_view extension, std::string_view text);
    void show(std::string_view status, float percentage = 0);
    void showBar();
    void finishFile(std::string_view status);
    void fail(std::string_view status);
    void offer(Action next, std::string_view caption);
    std::string versionKey() const { return fileName + "_version"; }
};

}  // namespace game

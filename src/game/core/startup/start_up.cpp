/*
 * Walks a list of data files one at a time, bringing each up to date before the next is begun.
 * `chkFile` takes the next entry and starts a routine that either compares versions or downloads
 * the file. A routine that succeeds ends in `finishFile`, which calls `chkFile` again, so the walk
 * drives itself without a loop. One that fails ends in `fail`, which does not, so the walk rests
 * until the button restarts it from the first file. The routines share `counter`, `fileName` and
 * `fileURL`, so only one may run the walk at a time.
 */
#include "game/core/startup/start_up.h"

#include "engine/input/input.h"
#include "engine/platform/application.h"
#include "engine/platform/download.h"
#include "engine/platform/error.h"
#include "engine/platform/files.h"
#include "engine/platform/preferences.h"
#include "engine/platform/profile_folder.h"
#include "engine/platform/xml.h"
#include "engine/scene/game_time.h"
#include "engine/scene/scene_library.h"
#include "engine/ui/control.h"
#include "engine/ui/label.h"
#include "engine/ui/picture.h"
#include "game/core/missions/mission_reader.h"
#include "game/core/missions/missions_files.h"
#include "game/core/parse_number.h"
#include "game/core/startup/documents_path.h"

namespace game {

using namespace engine;

namespace {

/// Each takes the file's number, the count of files and a percentage.
namespace line {
constexpr char checking[] = "{}/{} Checking Update... {}%";
constexpr char installing[] = "{}/{} Installing Update {}%";
constexpr char downloaded[] = "{}/{} Downloaded 100%";
constexpr char updated[] = "{}/{} Successfully Updated ... 100%";
constexpr char offline[] = "{}/{} Check your internet connection!";
constexpr char notSaved[] = "{}/{} The file could not be saved.";
}  // namespace line

/// The number in the first child of the last top-level node. Any other text is an `Error`.
int versionIn(std::string_view xml) {
    const XmlNode document = parseXml(xml);
    // A last node whose first child reads "12" gives 12; "1.2", or a node without children, falls
    // through to the error.
    if (!document.children.empty() && !document.children.back().children.empty()) {
        const std::string& text = document.children.back().children.front().text;
        if (const auto version = parseNumber<int>(text)) return *version;
    }
    throw Error("the text gives no whole version number");
}

/// Nothing for a request that failed, or that brought something else.
std::optional<int> publishedVersion(const Download& request) {
    try {
        if (request.failed()) throw Error("{}", request.error());
        return versionIn(request.text());
    } catch (const Error& failure) {
        // Text without a version number ends here just as a failed request does, so callers have
        // one empty result to test.
        logWarning("vdfv {}", failure.what());
        return std::nullopt;
    }
}

bool isPlainName(std::string_view name) {
    // The length is given because the null character would otherwise end the view after two
    // separators.
    constexpr std::string_view separators("/\\\0", 3);
    return !name.empty() && name.find_first_of(separators) == name.npos &&
           name.find("..") == name.npos;
}

}  // namespace

void StartUp::onStart() {
    chkFile();
    gameTime().setScale(1);
}

void StartUp::onFrame() {
    if (input().backWentUp()) application().quit();
}

void StartUp::BtnAction() {
    // This action is offered only once the list has been walked to its end.
    if (action == Action::next) return scenes().load(1);
    stopRoutines();  // One that still runs would walk the list a second time.
    counter = 0;
    chkFile();
}

void StartUp::chkFile() {
    // An empty list comes here at once and offers to continue.
    if (counter >= std::ssize(files)) return offer(Action::next, "Continue");
    fileName = files[counter];
    // The two lists are matched by position.
    fileURL = url.at(counter);
    // From here on `counter` is the file's number counted from 1, as the status lines show it.
    ++counter;
    offer(Action::refresh, "Refresh");
    logInfo("started ");
    try {
        // A refused name throws before any request is started, so it is reported here and the walk
        // stops.
        checkFileExists(fileName);
    } catch (const Error& refusal) {
        logError("{}", refusal.what());
        fail(line::notSaved);
    }
}

void StartUp::checkFileExists(const std::string& file) {
    const bool exists = fileExists(getPath(file) + ".xml");
    logInfo("{}", exists ? "True" : "False");
    start(exists ? validateVersion(fileURL) : download(fileURL));
}

std::string StartUp::getPath(std::string_view name) {
    if (!isPlainName(name)) throw Error("\"{}\" cannot be the name of a data file", name);
    return filePath = profileFolder().path(name);
}

void StartUp::readingXml(std::string_view file) {
    progress->setText(tr("Version : {}", versionIn(file)));
}

std::string StartUp::GetiPhoneDocumentsPath() const {
    return documentsPath();
}

Routine StartUp::validateVersion(std::string address) {
    const Download request(address);
    co_await waitFor(request, line::checking);
    const std::optional<int> published = publishedVersion(request);
    if (!published) co_return fail(line::offline);

    logInfo("vdfv {}", request.text());
    const int stored = preferences().getInt(versionKey());
    // An equal version counts as current: stored 5 against published 5 finishes the file, while
    // published 6 starts the update.
    if (stored >= *published) co_return finishFile(line::downloaded);
    logInfo("now {}\tbefore {}", *published, stored);
    // The update requests the address again and saves that second text; the one fetched for the
    // check is not kept.
    start(downloadingUpdate(fileURL));
}

Routine StartUp::downloadingUpdate(std::string address) {
    const Download request(address);
    co_await waitFor(request, line::installing);
    const std::optional<int> version = publishedVersion(request);
    if (!version) {
        showBar();
        co_return fail(line::offline);
    }
    // `save` has already shown the failure, so there is nothing more to report.
    if (!save(".xml", request.text())) co_return;
    // Recorded only after the file is written. If the order were reversed, a failed save would
    // leave the new number behind and the next check would take the old file for current.
    preferences().setInt(versionKey(), *version);
    finishFile(line::updated);
}

Routine StartUp::download(std::string address) {
    const Download request(address);
    while (!request.done()) co_await nextFrame();
    if (request.failed()) {
        fail(line::offline);
        // The game still gets missions to read when there is no connection.
        co_return MissionReader::Instance().ReadFromResources(shippedMissionsText());
    }
    logInfo("vdfv {}", request.text());
    if (fileExists(getPath(fileName) + ".txt")) logInfo("Exist");
    // Read before saving, so the new missions are in use even if the file cannot be written.
    MissionReader::Instance().ReadFromResources(request.text());
    // `finishFile` comes last because it moves `fileName` on to the next file, and `save` builds
    // its path from that name.
    if (save(".txt", request.text())) finishFile(line::downloaded);
}

Routine StartUp::waitFor(const Download& request, std::string_view status) {
    while (!request.done()) {
        show(status, request.progress() * 100);
        co_await nextFrame();
    }
}

bool StartUp::save(std::string_view extension, std::string_view text) {
    try {
        writeFile(getPath(fileName).append(extension), text);
        return true;
    } catch (const Error& failure) {
        logWarning("{}", failure.what());
        fail(line::notSaved);
        return false;
    }
}

void StartUp::show(std::string_view status, float percentage) {
    // Three significant digits are kept: 45.678 is shown as 45.7 and 100 as 100.
    progress->setText(tr(status, counter, files.size(), fmt::format("{:.3g}", percentage)));
}

void StartUp::showBar() {
    // `counter` already includes the current file, so the second of 4 fills the bar to 0.5.
    // Without the casts the division would be between whole numbers and give 0 until the last
    // file.
    bar->fill = static_cast<float>(counter) / static_cast<float>(files.size());
}

void StartUp::finishFile(std::string_view status) {
    show(status);
    showBar();
    chkFile();
}

void StartUp::fail(std::string_view status) {
    show(status);
    offer(Action::refresh, "Refresh");
}

void StartUp::offer(Action next, std::string_view caption) {
    action = next;
    // The caption is optional: a button without a label still changes its action.
    if (auto* label = ActionButton->object().getInChildren<Label>()) label->setText(caption);
}

}  // namespace game

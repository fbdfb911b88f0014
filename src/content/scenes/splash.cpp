/*
 * Lays out two scenes on the same title card, the splash and the data-file updater. The splash
 * takes one of two paths: without a missions address it reads the shipped missions at once and
 * fills its bar by time, and with one it starts a download that drives the bar. The updater hands
 * its files, bar, status line and button to a StartUp component, which does the work.
 */
#include "content/scenes/splash.h"

#include "content/scenes/persistent_managers.h"
#include "content/screens/kit/buttons.h"
#include "content/screens/kit/panels.h"
#include "content/screens/kit/readouts.h"
#include "content/screens/title_card.h"
#include "engine/scene/scene.h"
#include "engine/ui/picture.h"
#include "engine/ui/slider.h"
#include "game/core/addresses.h"
#include "game/core/startup/loading_game_ui.h"
#include "game/core/startup/splash_loading_manager.h"
#include "game/core/startup/start_up.h"

namespace content {

using namespace engine;
using namespace game;

namespace {

// Seconds that the bar takes when there is no download to measure.
constexpr float splashSeconds = 2;

Picture& addBar(Object& card) {
    const Placement place = Placement::at(anchor::bottom, {720, 16}, {0, 48});
    Picture& bar = kit::bar(card, "Progress", place, theme::amber);
    bar.fill = 0;
    return bar;
}

Label& addStatusLine(Object& card, Phrase text) {
    return kit::label(card, "Status", std::move(text), Placement::bottomStrip(40, 76),
                      theme::text::caption);
}

// The loader reports progress to a Slider, so one is put on the bar's own object with the bar as
// its picture. It is not interactable, or the player could drag the progress. The routine is
// started on the loader, which belongs to the persistent managers and not to this scene.
void followDownload(Picture& bar, SplashLoadingManager& loader) {
    auto& slider = bar.object().add<Slider>();
    slider.interactable = false;
    slider.bar = bar;
    loader.loadingSlider = slider;
    loader.start(loader.download(addresses().missions));
}

void fillOverTime(Picture& bar) {
    auto& loading = bar.object().add<LoadingGameUI>();
    loading.loadingBar = bar;
    loading.screenTime = splashSeconds;
}

}  // namespace

void buildSplash(Scene& scene) {
    SplashLoadingManager& loader = addPersistentManagers();
    Object& card = buildTitleCard(scene.create("TitleCard"));
    addStatusLine(card, "Loading");
    // An empty address means that there is nothing to download.
    if (addresses().missions.empty()) {
        prepareGame();
        fillOverTime(addBar(card));
    } else {
        followDownload(addBar(card), loader);
    }
}

void buildUpdater(Scene& scene) {
    Object& card = buildTitleCard(scene.create("TitleCard"));
    auto& updater = card.add<StartUp>();
    // files and url run in parallel: the same index in both belongs to one file. An entry without
    // an address is skipped in both, which keeps them in step.
    for (const auto& [name, address] : addresses().dataFiles) {
        if (address.empty()) continue;
        updater.files.push_back(name);
        updater.url.push_back(address);
    }
    updater.bar = addBar(card);
    // With no file to fetch, nothing would ever move the bar, so it is shown full from the start.
    if (updater.files.empty()) updater.bar->fill = 1;
    updater.progress = addStatusLine(card, updater.files.empty() ? "Nothing to update" : "Loading");
    const kit::ButtonLook look{.text = "Refresh",
                               .tone = kit::Tone::primary,
                               .place = Placement::at(anchor::bottom, theme::buttonSize, {0, 136})};
    updater.ActionButton =
        kit::textButton(card, "Action", look, [&updater] { updater.BtnAction(); });
}

}  // namespace content

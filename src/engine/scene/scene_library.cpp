/*
 * Keeps the scene definitions and carries out the loads asked for when `finishLoads` runs. A plain
 * `load` goes straight into `due_`, while a background load sits out one `finishLoads` in
 * `background_` and moves to `due_` in the next. `carryOut` clears what a single load replaces,
 * builds the scene inside one `assemble`, then raises `loaded`. Names and numbers are checked at
 * the request, so an unknown one throws to the caller.
 */
#include "engine/scene/scene_library.h"

#include <algorithm>

#include "engine/platform/error.h"
#include "engine/scene/game_time.h"
#include "engine/scene/scene.h"

namespace engine {

void SceneLibrary::define(std::string name, Builder build) {
    if (isDefined(name)) throw Error("the scene \"{}\" is defined twice", name);
    definitions_.push_back({std::move(name), std::move(build)});
}

bool SceneLibrary::isDefined(std::string_view name) const {
    return std::ranges::find(definitions_, name, &Definition::name) != definitions_.end();
}

std::vector<std::string> SceneLibrary::names() const {
    std::vector<std::string> names;
    for (const Definition& definition : definitions_) names.push_back(definition.name);
    return names;
}

std::size_t SceneLibrary::numberOf(std::string_view name) const {
    const auto match = std::ranges::find(definitions_, name, &Definition::name);
    if (match == definitions_.end()) throw Error("unknown scene \"{}\"", name);
    // The number is the index in `definitions_`, which stays correct because definitions are only
    // ever appended.
    return static_cast<std::size_t>(match - definitions_.begin());
}

void SceneLibrary::load(std::string_view name, LoadMode mode) {
    enqueue({numberOf(name), mode});
}

void SceneLibrary::load(std::size_t number) {
    if (number >= definitions_.size()) throw Error("unknown scene number {}", number);
    enqueue({number, LoadMode::single});
}

std::shared_ptr<const LoadStatus> SceneLibrary::loadInBackground(std::string_view name,
                                                                 LoadMode mode) {
    background_.push_back({numberOf(name), mode, std::make_shared<LoadStatus>()});
    return background_.back().status;
}

bool SceneLibrary::isLoaded(std::string_view name) const {
    return std::ranges::find(loaded_, name) != loaded_.end();
}

void SceneLibrary::setActive(std::string_view name) {
    if (!isLoaded(name)) throw Error("the scene \"{}\" is not loaded", name);
    active_ = name;
}

void SceneLibrary::enqueue(Request request) {
    if (request.mode == LoadMode::single) {
        // Whatever was to come first would be thrown away at once; nobody may wait for it.
        for (const Request& overtaken : std::exchange(due_, {})) {
            if (overtaken.status) overtaken.status->progress = 1;
        }
    }
    due_.push_back(std::move(request));
}

void SceneLibrary::finishLoads() {
    for (Request& request : std::exchange(background_, {})) {
        // The first pass finds 0, sets 0.5 and keeps the request; the second finds 0.5 and makes
        // it due.
        if (std::exchange(request.status->progress, 0.5f) == 0) {
            background_.push_back(std::move(request));
        } else {
            enqueue(std::move(request));
        }
    }
    // Checked anew each time: a load requested by a callback during `carryOut` is carried out in
    // this same call.
    while (!due_.empty()) {
        const Request request = std::move(due_.front());
        // Taken out before it runs, because a single load requested meanwhile empties `due_`.
        due_.pop_front();
        logFailures([&] { carryOut(request); });
        if (request.status) request.status->progress = 1;
    }
}

void SceneLibrary::carryOut(const Request& request) {
    // The reference survives a `define` during the build, since appending to a deque moves no
    // element.
    const Definition& definition = definitions_[request.number];
    if (request.mode == LoadMode::single) {
        scene().removeRoots(false);
        // What the old scene meant to add must not turn up in the new one.
        std::erase_if(background_, [](const Request& pending) {
            // Pending additive loads are reported as done and dropped; pending single loads stay.
            if (pending.mode == LoadMode::additive) pending.status->progress = 1;
            return pending.status->done();
        });
        loaded_.clear();
        active_ = definition.name;
        gameTime().loadedAt_ = gameTime().now_;
        gameTime().loadedInFrame_ = gameTime().frame_;
    }
    // Listed before the build, so `isLoaded` and `setActive` already accept the name in `build`
    // and `onCreate`.
    loaded_.push_back(definition.name);
    scene().assemble([&] { definition.build(scene()); });
    loaded(definition.name);
}

}  // namespace engine

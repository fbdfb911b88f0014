#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/signal.h"

namespace engine {

class Scene;

enum class LoadMode {
    single,   ///< Destroys every object that is not persistent first.
    additive  ///< Joins what is there.
};

/// How far a background load has come.
struct LoadStatus {
    float progress = 0;  ///< 0..1.
    bool done() const { return progress >= 1; }
};

/// The scenes that can be loaded, and the loads that were asked for. A load happens at the end of
/// the frame; one asked for while a load is creating components is complete before any `onStart`.
class SceneLibrary {
public:
    using Builder = std::function<void(Scene&)>;

    /// Raised with its name once a scene's components have been created.
    Signal<const std::string&> loaded;

    /// Scenes are numbered from 0 in the order they are defined.
    void define(std::string name, Builder build);
    bool isDefined(std::string_view name) const;
    std::vector<std::string> names() const;

    /// An unknown name or number is an `Error`. Of several single loads in a frame, the last holds.
    void load(std::string_view name, LoadMode mode = LoadMode::single);
    void load(std::size_t number);
    /// Lets a whole frame pass first, so that a loading screen can show.
    std::shared_ptr<const LoadStatus> loadInBackground(std::string_view name,
                                                       LoadMode mode = LoadMode::single);

    bool isLoaded(std::string_view name) const;
    /// Whether a load is to happen at the end of this frame.
    bool loadIsDue() const { return !due_.empty(); }
    /// The scene of the last single load, unless another loaded one was made active since.
    const std::string& activeName() const { return active_; }
    void setActive(std::string_view name);

private:
    friend class Engine;

    struct Definition {
        std::string name;
        Builder build;
    };
    struct Request {
        std::size_t number;
        LoadMode mode;
        std::shared_ptr<LoadStatus> status;  ///< Null unless it loads in the background.
    };

    std::size_t numberOf(std::string_view name) const;
    void enqueue(Request request);
    void finishLoads();
    void carryOut(const Request& request);

    std::deque<Definition> definitions_;
    std::deque<Request> due_;
    std::vector<Request> background_;
    std::vector<std::string> loaded_;
    std::string active_;
};

SceneLibrary& scenes();

}  // namespace engine

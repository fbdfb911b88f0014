#pragma once

#include <any>
#include <functional>
#include <map>
#include <string>

#include "engine/platform/error.h"
#include "engine/scene/shared.h"

namespace engine {

/// Things that game code asks for by path: templates, sounds, textures. Content defines them, and
/// each is made at its first request.
class Resources {
public:
    /// A path may be defined once: what was made from it is handed out by reference.
    template <class T>
    void define(std::string path, std::function<T()> make) {
        if (entries_.contains(path)) throw Error("the resource \"{}\" is defined twice", path);
        entries_.emplace(std::move(path),
                         Entry{[make = std::move(make)] { return std::any(make()); }, {}});
    }

    /// Null when the path is unknown or holds something else.
    template <class T>
    const T* find(std::string_view path) {
        return std::any_cast<T>(made(path));
    }

    /// The same, but a missing resource is an `Error`.
    template <class T>
    const T& load(std::string_view path) {
        const T* resource = find<T>(path);
        if (!resource) throw Error("unknown resource \"{}\"", path);
        return *resource;
    }

private:
    struct Entry {
        std::function<std::any()> make;
        std::any value;
    };

    const std::any* made(std::string_view path);

    std::map<std::string, Entry, std::less<>> entries_;
};

inline Resources& resources() {
    return shared<Resources>();
}

}  // namespace engine

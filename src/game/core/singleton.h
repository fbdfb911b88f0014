#pragma once

#include "engine/scene/object.h"
#include "engine/scene/shared.h"

namespace game {

/// Holds the one persistent object on which the singletons live.
class SingletonManager {
public:
    SingletonManager() = delete;

    /// Made at the first request, and again if it was destroyed.
    static engine::Object& object();
};

/// Base of a component that exists once in a run and is made at the first request for it.
template <class T>
class Singleton : public engine::Component {
public:
    static T& Instance() {
        if (!slot().instance) SingletonManager::object().add<T>();
        return static_cast<T&>(*slot().instance);
    }
    static void Instantiate() { Instance(); }

    /// Runs `routine` to its end, then calls `action`.
    void ExecuteAfterCoroutine(engine::Routine routine, std::function<void()> action) {
        start(inSequence(std::move(routine), std::move(action)));
    }

protected:
    /// However it was made, the one constructed last is the instance.
    Singleton() { slot().instance = this; }
    ~Singleton() override {
        if (slot().instance == this) slot().instance = nullptr;
    }

private:
    /// Not a `Ref`: what is torn down after the hub, as the game ends, must not make a new one.
    struct Slot {
        Singleton* instance = nullptr;
    };
    static Slot& slot() { return engine::shared<Slot>(); }

    static engine::Routine inSequence(engine::Routine routine, std::function<void()> action) {
        co_await std::move(routine);
        action();
    }
};

}  // namespace game

#pragma once

#include <any>
#include <array>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/rotation.h"
#include "engine/scene/ref.h"
#include "engine/scene/routine.h"

namespace engine {

class Object;

/// One behaviour of an `Object`, made by `Object::add`. See docs/architecture.md for the order of
/// a frame. A constructor cannot reach the object yet: it only sets defaults and calls `handle`.
class Component : public Referable {
public:
    virtual ~Component();

    /// Components lie together, apart from the objects, names and lists made between them, so
    /// that a frame's callbacks walk little memory. Only the main thread makes and frees them.
    static void* operator new(std::size_t size);
    static void operator delete(void* memory, std::size_t size);

    /// Once, when the object is first active, even if this component is disabled. All the
    /// components that wake together are created before any of them is enabled.
    virtual void onCreate() {}
    virtual void onEnable() {}
    /// Once, before the first step or frame in which it is running.
    virtual void onStart() {}
    /// Every 0.02 s of game time, before physics.
    virtual void onStep() {}
    virtual void onFrame() {}
    /// After delayed calls, routines and animation.
    virtual void onLateFrame() {}
    virtual void onDisable() {}
    /// Only if `onCreate` ran.
    virtual void onDestroy() {}

    Object& object() const { return *object_; }
    /// The object's place in the world.
    Vec3 position() const;
    Quat rotation() const;
    Vec3 forward() const;

    bool enabled() const { return enabled_; }
    void setEnabled(bool enabled);
    /// Between `onEnable` and `onDisable`: enabled, on an active object.
    bool running() const { return running_; }

    /// Runs `routine` to its first wait. It ends when the object is deactivated or this component
    /// is destroyed, and on an inactive object it never begins.
    void start(Routine routine);
    void stopRoutines();

    /// Calls `action`, a member function or any callable, after `delay` seconds of game time.
    /// The call survives deactivation and ends with the component.
    template <class Action>
    void callAfter(std::string_view name, float delay, Action action) {
        schedule(name, delay, 0, bound(std::move(action)));
    }
    /// The same, and then again every `period` seconds.
    template <class Action>
    void callEvery(std::string_view name, float delay, float period, Action action) {
        schedule(name, delay, period, bound(std::move(action)));
    }
    void cancelCalls(std::string_view name);
    void cancelCalls();
    bool isCalling(std::string_view name) const;

protected:
    Component();

    /// Answers the named message with a member function. One without a parameter also accepts a
    /// message that carries a value.
    template <class Self>
    void handle(std::string_view message, void (Self::*method)()) {
        addHandler(message, [self = static_cast<Self*>(this), method](const std::any&) {
            (self->*method)();
            return true;
        });
    }
    template <class Self, class Parameter>
    void handle(std::string_view message, void (Self::*method)(Parameter)) {
        addHandler(message, [self = static_cast<Self*>(this), method](const std::any& value) {
            const auto* argument = std::any_cast<std::remove_cvref_t<Parameter>>(&value);
            if (argument) (self->*method)(*argument);
            return argument != nullptr;
        });
    }

private:
    friend class Engine;
    friend class Object;
    friend class Scene;
    friend class Scheduler;
    friend class TickList;

    /// The per-frame callbacks; a component is listed only for those that it overrides.
    enum Tick { step, frame, lateFrame, tickCount };

    struct Handler {
        std::string message;
        std::function<bool(const std::any&)> call;  ///< False for a value of the wrong type.
    };

    template <class Self>
    std::function<void()> bound(void (Self::*method)()) {
        return [self = static_cast<Self*>(this), method] { (self->*method)(); };
    }
    static std::function<void()> bound(std::function<void()> action) { return action; }

    void schedule(std::string_view name, float delay, float period, std::function<void()> action);
    void addHandler(std::string_view message, std::function<bool(const std::any&)> call);
    void receive(std::string_view message, const std::any& value);

    Object* object_ = nullptr;
    std::vector<Handler> handlers_;
    std::uint64_t serial_ = 0;  ///< Order of creation.
    std::size_t typeSlot_ = 0;  ///< Place among the scene's components of its type.
    std::array<bool, tickCount> ticks_{};
    std::array<int, tickCount> tickSlots_{-1, -1, -1};  ///< Place in each tick list, or -1.
    int pendingCalls_ = 0;
    int pendingRoutines_ = 0;
    bool enabled_ = true;
    bool created_ = false;
    bool started_ = false;
    bool running_ = false;
    bool dying_ = false;
};

}  // namespace engine

#pragma once

#include <coroutine>
#include <exception>
#include <utility>

namespace engine {

/// What a routine waits for. Every wait lasts at least until the next frame.
struct Wait {
    float duration = 0;     ///< Seconds.
    bool realTime = false;  ///< Ignores the time scale.
};

inline Wait seconds(float duration) {
    return {duration, false};
}
inline Wait realSeconds(float duration) {
    return {duration, true};
}
inline Wait nextFrame() {
    return {};
}

/// A sequence in time, written as a coroutine and run by `Component::start`. It can `co_await` a
/// `Wait`, or another routine, which then runs to its end first. Take parameters by value.
class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        std::swap(handle_, other.handle_);
        return *this;
    }
    ~Routine() {
        if (handle_) handle_.destroy();
    }

    /// Runs to the next wait or to the end, and passes on what the routine throws.
    void resume();
    bool done() const { return !handle_ || handle_.done(); }
    /// What a routine that is not done is waiting for.
    Wait awaited() const;

private:
    explicit Routine(Handle handle = {}) : handle_(handle) {}
    Handle handle_;
};

struct Routine::promise_type {
    Wait wait;
    Routine inner;  ///< The routine being awaited, if any.
    std::exception_ptr failure;

    Routine get_return_object() { return Routine{Handle::from_promise(*this)}; }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { failure = std::current_exception(); }

    std::suspend_always await_transform(Wait next) {
        wait = next;
        return {};
    }

    struct InnerAwaiter : std::suspend_always {
        bool finished;
        bool await_ready() const noexcept { return finished; }
    };
    InnerAwaiter await_transform(Routine routine) {
        inner = std::move(routine);
        inner.resume();
        return {{}, inner.done()};
    }
};

}  // namespace engine

#pragma once

#include <cstddef>
#include <memory>

namespace engine {

namespace detail {
std::size_t nextSharedKey();
void* findShared(std::size_t key);
void storeShared(std::size_t key, std::shared_ptr<void> value);

template <class T>
std::size_t sharedKey() {
    static const std::size_t key = nextSharedKey();
    return key;
}
}  // namespace detail

/// Makes the running engine's one `T` from `args`. Do so before anything asks for it.
template <class T, class... Args>
T& provide(Args&&... args) {
    auto value = std::make_shared<T>(std::forward<Args>(args)...);
    T& provided = *value;
    detail::storeShared(detail::sharedKey<T>(), std::move(value));
    return provided;
}

/// The running engine's one `T`, or null if nothing has made it.
template <class T>
T* findShared() {
    return static_cast<T*>(detail::findShared(detail::sharedKey<T>()));
}

/// The running engine's one `T`, default-constructed at the first request. This is where services
/// and class-wide state live: each ends with the engine, after every object and in reverse order
/// of making, so the next game in the same process starts clean.
template <class T>
T& shared() {
    T* existing = findShared<T>();
    return existing ? *existing : provide<T>();
}

}  // namespace engine

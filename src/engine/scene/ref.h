#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <typeinfo>

namespace engine {

/// What a `Ref` can point at: objects and components.
class Referable {
public:
    struct Handle {
        std::uint32_t index = 0;
        std::uint32_t generation = 0;  ///< 0 is never alive.
        bool operator==(const Handle&) const = default;
    };

    Referable(const Referable&) = delete;
    Referable& operator=(const Referable&) = delete;

    Handle id() const { return handle_; }

    /// Null once the target is destroyed.
    static Referable* resolve(Handle handle);

    /// False from its destruction on. Its memory lasts until the end of that frame.
    bool alive() const { return handle_.generation != 0; }

protected:
    Referable();
    ~Referable();

    /// Makes every `Ref` to this read null.
    void retire();

private:
    Handle handle_;
};

[[noreturn]] void throwNullReference(const std::type_info& pointerType);

/// A reference to an object or component that reads null once its target is destroyed.
/// Keep these in fields; plain pointers and references are good until the end of the frame.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : handle_(target ? target->Referable::id() : Referable::Handle{}) {}
    Ref(T& target) : handle_(target.Referable::id()) {}
    template <class Derived>
    requires(!std::same_as<Derived, T> && std::convertible_to<Derived*, T*>)
        Ref(const Ref<Derived>& other)
        : Ref(other.get()) {}

    T* get() const { return static_cast<T*>(Referable::resolve(handle_)); }
    explicit operator bool() const { return Referable::resolve(handle_) != nullptr; }

    /// Both throw an `Error` when the reference is null.
    T* operator->() const { return &**this; }
    T& operator*() const {
        T* target = get();
        if (!target) throwNullReference(typeid(T*));
        return *target;
    }

    friend bool operator==(const Ref& a, const Ref& b) {
        return Referable::resolve(a.handle_) == Referable::resolve(b.handle_);
    }

private:
    Referable::Handle handle_;
};

}  // namespace engine

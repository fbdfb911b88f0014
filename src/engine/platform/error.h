#pragma once

#include <fmt/core.h>

#include <stdexcept>

namespace engine {

/// A failure that one sentence explains: bad data, a missing resource, a null reference.
/// Thrown inside a component's callback, it ends that callback and is logged; the game goes on.
class Error : public std::runtime_error {
public:
    template <class... Args>
    explicit Error(fmt::format_string<Args...> format, Args&&... args)
        : std::runtime_error(fmt::vformat(format, fmt::make_format_args(args...))) {}
};

}  // namespace engine

#pragma once

#include <string>

#include "engine/platform/error.h"

/// The text of the `Error` that `action` throws, or "no error".
template <class Action>
std::string errorOf(Action action) {
    try {
        action();
    } catch (const engine::Error& error) {
        return error.what();
    }
    return "no error";
}

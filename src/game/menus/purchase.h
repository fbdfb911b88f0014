#pragma once

#include <functional>

#include "engine/scene/object.h"

namespace game {

struct Price {
    enum Currency { cash, coins };

    int amount = 0;
    Currency currency = cash;
};

/// If the wallet holds `price`, takes it, calls `grant` and has every counter refreshed. If not,
/// nothing changes but that the not-enough panel opens over `screen`. True if it was bought.
bool purchase(engine::Object& screen, Price price, const std::function<void()>& grant);

}  // namespace game

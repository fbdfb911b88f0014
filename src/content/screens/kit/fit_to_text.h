#pragma once

#include "engine/scene/object.h"
#include "engine/ui/label.h"

namespace content::kit {

struct Fit {
    engine::Vec2 margin;  ///< Units added to the text's size.
    engine::Vec2 least;
    engine::Vec2 most;  ///< Beyond this the text wraps or shrinks.
};

/// Sizes the label's parent around it, now and whenever the language or the text changes.
void fitToText(engine::Label& label, const Fit& fit);

}  // namespace content::kit

#pragma once

#include "engine/scene/object.h"
#include "engine/ui/label.h"
#include "engine/ui/widget.h"

namespace content::kit {

struct Fit {
    engine::Vec2 margin;  ///< Units added to the text's size.
    engine::Vec2 least;
    engine::Vec2 most;  ///< Beyond this the text wraps or shrinks.
};

/// Sizes the label's parent around it, now and whenever the language or the text changes. An empty
/// text leaves the parent no size at all.
void fitToText(engine::Label& label, const Fit& fit);

/// One line of text on a HUD plate that fits it, for words that stand over the live backdrop. The
/// plate grows and shrinks about the pivot of `place`, up to `widest` units across.
engine::Label& platedLabel(engine::Object& parent, std::string name, engine::Phrase text,
                           const engine::Placement& place, const engine::TextStyle& style,
                           float widest);

}  // namespace content::kit

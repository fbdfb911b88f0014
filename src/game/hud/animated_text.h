#pragma once

#include "engine/scene/object.h"
#include "engine/ui/phrase.h"

namespace engine {
class Label;
}

namespace game {

/// A line that rises a little, and is gone.
class AnimatedText : public engine::Component {
public:
    engine::Ref<engine::Label> desc;

    void setText(engine::Phrase s);
    void DisableNow() { destroy(object()); }

    void onEnable() override;
};

/// Makes a copy of `recipe`, an inactive `AnimatedText`, rise from the pointer within `parent`.
engine::Object& raiseText(const engine::Template& recipe, engine::Object& parent,
                          engine::Phrase text);
/// The same with the standard template.
engine::Object& raiseText(engine::Object& parent, engine::Phrase text);

}  // namespace game

#pragma once

#include <functional>
#include <vector>

#include "engine/scene/object.h"
#include "engine/ui/phrase.h"
#include "engine/ui/sprite.h"
#include "engine/ui/text_style.h"

namespace engine {

/// A rectangle of the immediate mode, measured from the top left with y down.
struct Area {
    float x = 0, y = 0, width = 0, height = 0;

    Area moved(float right, float down) const { return {x + right, y + down, width, height}; }
    bool operator==(const Area&) const = default;
};

struct ButtonStyle {
    std::string name;  ///< The action that it stands for.
    Sprite plate;
    Sprite icon{.color = {0, 0, 0, 0}};  ///< Drawn in the middle of the plate.
    TextStyle text;
};

/// An interface that is described anew in every frame, over all canvases; what a pass does not
/// describe is gone. Areas and text sizes are in pixels, until `setVirtualSize`.
class Immediate {
public:
    /// Stretches a screen of this size over the real one, for the rest of this listener's pass.
    void setVirtualSize(Vec2 size);

    void picture(Area area, const Sprite& sprite);
    void label(Area area, const Phrase& text, const TextStyle& style);
    /// The same, never translated.
    void verbatim(Area area, std::string_view text, const TextStyle& style);
    /// True in the one pass that follows a click.
    bool button(Area area, const ButtonStyle& style, const Phrase& caption = {});

    /// What is described up to `endScrollView` lies in `content`, and is seen through `view`.
    /// Takes how far it is scrolled down, and returns that as the player has changed it.
    float beginScrollView(Area view, float offset, Area content);
    void endScrollView();

    /// Has every running `ImmediateListener` describe itself. The interface calls this.
    void runPass();

private:
    /// A widget whose children are reused in the order that they are asked for.
    struct Level {
        Ref<Object> holder;
        Vec2 origin;  ///< Its top left corner, in the listener's units.
        std::size_t used = 0;
    };

    template <class Kind>
    Object& next(Area area, const std::function<void(Object&)>& build);
    void describeText(Area area, const Phrase& text, const TextStyle& style, bool translates);
    TextStyle scaled(TextStyle style) const;
    void closeLevel();

    Ref<Object> canvas_;
    std::vector<Level> levels_;
    Vec2 unit_{1, 1};  ///< Canvas units to one of the listener's.
};

/// For components that draw in the immediate mode. The oldest draws first.
class ImmediateListener {
public:
    virtual void onImmediate(Immediate& gui) = 0;

protected:
    ImmediateListener();
    ~ImmediateListener() = default;
};

}  // namespace engine

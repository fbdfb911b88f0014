#pragma once

#include <functional>

#include "content/screens/kit/theme.h"
#include "engine/ui/canvas.h"
#include "engine/ui/label.h"
#include "engine/ui/picture.h"
#include "engine/ui/widget.h"

/// The parts that screens are built from. Each adds a named child to `parent`, and returns the
/// component that game code holds on to, or the object if it is only there to hold others.
namespace content::kit {

using engine::Object;
using engine::Phrase;
using engine::Placement;

/// Hides `object`, and returns it.
Object& hidden(Object& object);

inline engine::Widget& widgetOf(const Object& object) {
    return object.require<engine::Widget>();
}

/// Makes `root` cover the screen, ready for widgets.
Object& canvas(Object& root, int sortOrder = theme::order::screen);

/// An empty rectangle.
Object& group(Object& parent, std::string name, const Placement& place = {});

engine::Picture& picture(Object& parent, std::string name, engine::Sprite sprite,
                         const Placement& place = {});
/// Named for the icon.
engine::Picture& icon(Object& parent, const std::string& name, const Placement& place,
                      engine::Color color = theme::paper);
engine::Label& label(Object& parent, std::string name, Phrase text, const Placement& place = {},
                     const engine::TextStyle& style = theme::text::body);

/// A dark plate with an amber mark, which touches do not pass.
Object& panel(Object& parent, std::string name, const Placement& place);
/// Frees the mouse for as long as `object` shows.
void freePointer(Object& object);
/// Darkens and shields everything behind it, from the back key too, and frees the mouse while it
/// shows.
Object& dimmer(Object& parent, std::string name);
/// Has the back key call `action` while `screen`, a widget, is the topmost that takes the key.
void onBack(Object& screen, std::function<void()> action);

/// A screen's name after an amber slash, over a rule that fades out.
engine::Label& title(Object& parent, Phrase text, const Placement& place);

struct Dialog {
    Object& root;    ///< Show and hide this.
    Object& window;  ///< The panel.
    engine::Label& title;
    Object& body;     ///< Between the title and the buttons.
    Object& buttons;  ///< A centred row along the bottom.
};

/// A dialog window's title, along its top.
engine::Label& dialogTitle(Object& window, Phrase heading);

/// A titled window that eases in over a dimmer. It starts active. With `close`, it has a cross in
/// its corner, named "Close", and the back key closes it too.
Dialog dialog(Object& parent, std::string name, Phrase heading, engine::Vec2 size,
              std::function<void()> close = {});

/// These place their children, which need only a size: see `sized`.
Object& row(Object& parent, std::string name, const Placement& place,
            engine::Vec2 align = engine::anchor::centre, float gap = theme::gap);
Object& column(Object& parent, std::string name, const Placement& place,
               engine::Vec2 align = engine::anchor::top, float gap = theme::gap);
Object& grid(Object& parent, std::string name, const Placement& place, int columns,
             float gap = theme::gap);

inline Placement sized(engine::Vec2 size) {
    return Placement::at(engine::anchor::centre, size);
}

/// A view that scrolls up and down, with a thumb at its right. Returns the content, which is as
/// wide as the view and has no height yet.
Object& scrollView(Object& parent, std::string name, const Placement& place);

}  // namespace content::kit

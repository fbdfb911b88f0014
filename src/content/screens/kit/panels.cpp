/*
 * Assembles screens from named child objects. Small builders each add a widget with one component,
 * and the larger ones combine them: a dialog is a dimmer that holds a panel, which in turn holds a
 * title, a body and a row of buttons. Rows, columns and grids differ only in what they pass to one
 * layout helper.
 */
#include "content/screens/kit/panels.h"

#include "content/screens/kit/buttons.h"
#include "content/screens/kit/ease_in.h"
#include "engine/input/input.h"
#include "engine/ui/back_key.h"
#include "engine/ui/layout.h"
#include "engine/ui/scroll_view.h"

namespace content::kit {

using namespace engine;
using theme::gap;
using theme::padding;

namespace {

constexpr float titleHeight = 88;  ///< Of a dialog's title.

// Repeats its request in each frame, so there is nothing to undo when the object is hidden: the
// requests stop with the frames.
class FreesPointer final : public Component {
public:
    void onFrame() override { input().keepPointerFree(); }
};

// Sets the same spacing across and down; the column count is what makes the result a row, a column
// or a grid.
Layout& arranged(Object& object, int columns, Vec2 align, float spacing) {
    auto& layout = object.add<Layout>();
    layout.columns = columns;
    layout.align = align;
    layout.gap = Vec2{spacing};
    return layout;
}

}  // namespace

Object& hidden(Object& object) {
    object.setActive(false);
    return object;
}

Object& canvas(Object& root, int sortOrder) {
    root.add<Widget>();
    auto& made = root.add<Canvas>();
    made.sortOrder = sortOrder;
    made.fit();
    return root;
}

Object& group(Object& parent, std::string name, const Placement& place) {
    return addWidget(parent, std::move(name), place).object();
}

Picture& picture(Object& parent, std::string name, Sprite sprite, const Placement& place) {
    return group(parent, std::move(name), place).add<Picture>(std::move(sprite));
}

Picture& icon(Object& parent, const std::string& name, const Placement& place, Color color) {
    return picture(parent, name + " icon", iconSprite(name, color), place);
}

Label& label(Object& parent, std::string name, Phrase text, const Placement& place,
             const TextStyle& style) {
    return group(parent, std::move(name), place).add<Label>(std::move(text), style);
}

Object& panel(Object& parent, std::string name, const Placement& place) {
    Object& made = picture(parent, std::move(name), theme::plate::panel, place).object();
    made.require<Widget>().catchesPointer = true;
    // The mark starts 28 units in, the panel's own radius, so that it clears the cut corner.
    picture(made, "Mark", theme::plate::flat(theme::amber),
            Placement::at(anchor::topLeft, {7 * gap, 5}, {theme::plate::panel.radius, 0}));
    return made;
}

void freePointer(Object& object) {
    object.add<FreesPointer>();
}

Object& dimmer(Object& parent, std::string name) {
    Object& made = picture(parent, std::move(name), theme::plate::dimmer).object();
    made.require<Widget>().catchesPointer = true;
    freePointer(made);
    // Takes the back key even with no action connected, which keeps the key from whatever lies
    // behind. A later `onBack` on this object finds this component and uses it.
    made.add<BackKey>();
    return made;
}

void onBack(Object& screen, std::function<void()> action) {
    // A dimmer already has a BackKey, so that one is used before another is added.
    auto* back = screen.get<BackKey>();
    (back ? *back : screen.add<BackKey>()).pressed.connect(std::move(action));
}

Label& title(Object& parent, Phrase text, const Placement& place) {
    Object& band = group(parent, "TitleBand", place);
    constexpr float slash = 48;
    icon(band, "slashes", Placement::at(anchor::left, Vec2{slash}), theme::amber);
    picture(band, "Rule",
            theme::plate::fade(theme::amber.withAlpha(0.7f), theme::amber.withAlpha(0)),
            Placement::bottomStrip(2));
    // The text begins 48 + 16 = 64 units in, clear of the slashes icon at the left.
    return label(band, "Title", std::move(text), Placement::inset(slash + gap, 0, 0, 0),
                 theme::text::title.aligned(anchor::left));
}

Label& dialogTitle(Object& window, Phrase heading) {
    Label& shown =
        title(window, std::move(heading), Placement::topStrip(titleHeight, gap, padding));
    shown.style.size = 52;
    return shown;
}

Dialog dialog(Object& parent, std::string name, Phrase heading, Vec2 size,
              std::function<void()> close) {
    Object& root = dimmer(parent, std::move(name));
    Object& window = panel(root, "Window", sized(size));
    // Swaps the panel's slightly see-through plate for the opaque one; both have the same cut, so
    // the mark still fits.
    window.require<Picture>().sprite = theme::plate::window;
    // The root fades as a whole, but only the window grows: scaling the root would shrink the
    // dimmer too and bare the screen's edges.
    easeIn(root, &window);

    Label& shown = dialogTitle(window, std::move(heading));
    if (close) {
        // The back key gets a copy, and only then is `close` moved into the cross. The other way
        // round, the back key could be left with an emptied function.
        onBack(root, close);
        closeCross(window, shown, std::move(close));
    }
    // Room for the 88-unit buttons with 32 below and 32 above them, 152 in all. The body's top
    // inset is worked out likewise: 16 above the title, 88 for it and 32 below make 136.
    const float footer = theme::controlHeight + 2 * padding;
    Object& body = group(window, "Body",
                         Placement::inset(padding, titleHeight + gap + padding, padding, footer));
    Object& buttons =
        row(window, "Buttons", Placement::bottomStrip(theme::controlHeight, padding, padding));
    return {root, window, shown, body, buttons};
}

Object& row(Object& parent, std::string name, const Placement& place, Vec2 align, float gap) {
    return arranged(group(parent, std::move(name), place), Layout::oneRow, align, gap).object();
}

Object& column(Object& parent, std::string name, const Placement& place, Vec2 align, float gap) {
    return arranged(group(parent, std::move(name), place), 1, align, gap).object();
}

Object& grid(Object& parent, std::string name, const Placement& place, int columns, float gap) {
    return arranged(group(parent, std::move(name), place), columns, anchor::centre, gap).object();
}

Object& scrollView(Object& parent, std::string name, const Placement& place) {
    Object& frame = group(parent, std::move(name), place);
    // Stops 16 units short of the frame's right edge, which leaves room for the 6-unit track
    // beside it.
    Object& view = group(frame, "View", Placement::inset(0, 0, gap, 0));
    Object& track = group(frame, "Track", Placement::rightStrip(6));
    // The content starts with no height, so whoever fills it must also give it one, by hand or
    // through a layout.
    Object& content = group(view, "Content", Placement::topStrip(0));

    auto& scroll = view.add<ScrollView>();
    scroll.content = content.require<Widget>();
    // The thumb belongs to the track, outside the view, so it does not move along with the
    // content.
    scroll.thumb = picture(track, "Thumb", theme::plate::flat(theme::amber)).object().get<Widget>();
    return content;
}

}  // namespace content::kit

/*
 * Turns calls repeated in every frame into real widgets that live on between frames. runPass opens
 * a root level on its own canvas and calls each running listener. Every element goes through next,
 * which takes the level's next child and reuses it if it is of the right kind, or builds a new
 * one. A scroll view pushes a further level, and closeLevel destroys the children that the pass
 * did not reach. Elements are thus matched by order and kind.
 */
#include "engine/ui/immediate.h"

#include <algorithm>

#include "engine/platform/error.h"
#include "engine/render/screen.h"
#include "engine/scene/scene.h"
#include "engine/ui/canvas.h"
#include "engine/ui/control.h"
#include "engine/ui/interface.h"
#include "engine/ui/label.h"
#include "engine/ui/picture.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/widget.h"

namespace engine {
namespace {

constexpr int sortOrder = 500;
constexpr float iconShare = 0.6f;  ///< Of a button's size.

/// Keeps a click until the next pass asks for it.
class PolledButton final : public Control {
public:
    bool takeClick() { return std::exchange(clicked_, false); }

private:
    void activate() override { clicked_ = true; }
    bool clicked_ = false;
};

/// The offset that the last pass returned, to tell the listener's changes from the player's.
class ReportedOffset final : public Component {
public:
    float offset = 0;
};

}  // namespace

ImmediateListener::ImmediateListener() {
    interface();
}

void Immediate::runPass() {
    const std::vector<ImmediateListener*> listeners = scene().findAll<ImmediateListener>();
    if (!canvas_) {
        // Once there is a canvas, the pass goes on even without listeners, so that the widgets of
        // the last one are destroyed.
        if (listeners.empty()) return;
        canvas_ = scene().create("Immediate");
        canvas_->add<Widget>();
        canvas_->add<Canvas>().sortOrder = sortOrder;
    }

    // A listener may destroy or stop another during the pass, so references are kept and checked
    // again before each call.
    std::vector<Ref<Component>> components;
    components.reserve(listeners.size());
    for (auto* listener : listeners) components.emplace_back(dynamic_cast<Component*>(listener));
    // All listeners share this level, so each continues at the child after the previous one's
    // last.
    levels_ = {{canvas_}};
    for (const Ref<Component>& component : components) {
        if (!component || !component->running()) continue;
        setVirtualSize(screen().size());
        // After a failure, or a scroll view left open, the loop below returns to the root level
        // for the next listener.
        logFailures([&] { dynamic_cast<ImmediateListener&>(*component).onImmediate(*this); });
        while (levels_.size() > 1) closeLevel();
    }
    closeLevel();
}

void Immediate::setVirtualSize(Vec2 size) {
    // On a 3840 by 2160 screen the canvas scale is 2: a virtual width of 960 gives 3840 / 960 / 2
    // = 2 units, and plain pixels give 0.5.
    unit_ = screen().size() / size / Canvas::scale();
}

void Immediate::picture(Area area, const Sprite& sprite) {
    next<Picture>(area, [](Object& made) { made.add<Picture>(); }).get<Picture>()->sprite = sprite;
}

void Immediate::label(Area area, const Phrase& text, const TextStyle& style) {
    describeText(area, text, style, true);
}

void Immediate::verbatim(Area area, std::string_view text, const TextStyle& style) {
    describeText(area, text, style, false);
}

bool Immediate::button(Area area, const ButtonStyle& style, const Phrase& caption) {
    Object& object = next<PolledButton>(area, [](Object& made) {
        made.add<PolledButton>();
        // A share of 0.6 leaves 0.2 on each side, so the icon spans 0.2 to 0.8.
        const Vec2 margin{(1 - iconShare) / 2};
        addWidget(made, "Plate").object().add<Picture>();
        addWidget(made, "Icon", {margin, 1.0f - margin}).object().add<Picture>();
        addWidget(made, "Caption").object().add<Label>();
    });
    auto& control = object.require<PolledButton>();
    // A click belongs to the button that was there, not to one that has taken its widget since.
    const bool same = std::exchange(object.name, style.name) == style.name;

    auto& plate = object.child("Plate").require<Picture>();
    plate.sprite = style.plate;
    plate.color = Color{}.shaded(control.held() ? 0.8f : 1);
    if (control.state() == ControlState::hovered) plate.color = Color{}.shaded(1.2f);
    object.child("Icon").require<Picture>().sprite = style.icon;
    auto& text = object.child("Caption").require<Label>();
    text.style = scaled(style.text);
    text.setText(caption);
    // takeClick comes first, so a click meant for the former button is dropped here and not kept
    // for the next pass.
    return control.takeClick() && same;
}

float Immediate::beginScrollView(Area view, float offset, Area content) {
    Object& object = next<ScrollView>(view, [](Object& made) {
        made.add<ReportedOffset>();
        made.add<ScrollView>().content = addWidget(made, "Content");
    });
    auto& scroll = object.require<ScrollView>();
    float& reported = object.require<ReportedOffset>().offset;
    scroll.content->place(
        Placement::at(anchor::topLeft, Vec2{content.width, content.height} * unit_));
    // If the listener passes back the 40 it was last given, the player's scrolling since then, say
    // to 55, stands and is returned; any other value overrides it.
    scroll.setOffset(offset == reported ? scroll.offset() : offset * unit_.y);
    levels_.push_back({scroll.content->object(), {content.x, content.y}});
    return reported = scroll.offset() / unit_.y;
}

void Immediate::endScrollView() {
    if (levels_.size() < 2) throw Error("no scroll view has begun");
    closeLevel();
}

template <class Kind>
Object& Immediate::next(Area area, const std::function<void(Object&)>& build) {
    Level& level = levels_.back();
    const std::vector<Object*>& widgets = level.holder->children();
    const std::size_t place = level.used++;
    // Destroying shortens widgets at once, so the following sibling moves into this place and is
    // tested below; if it fits, it is reused.
    if (place < widgets.size() && !widgets[place]->get<Kind>()) destroyNow(*widgets[place]);
    if (place >= widgets.size() || !widgets[place]->get<Kind>()) {
        Object& made = addWidget(*level.holder, "").object();
        made.setSiblingIndex(place);
        build(made);
    }

    const Vec2 corner = (Vec2{area.x, area.y} - level.origin) * unit_;
    const Vec2 size = Vec2{area.width, area.height} * unit_;
    // Areas count y downwards and the canvas upwards, hence the minus.
    widgets[place]->require<Widget>().place(
        Placement::at(anchor::topLeft, size, {corner.x, -corner.y}));
    return *widgets[place];
}

void Immediate::describeText(Area area, const Phrase& text, const TextStyle& style,
                             bool translates) {
    Label& label = *next<Label>(area, [](Object& made) { made.add<Label>(); }).get<Label>();
    label.style = scaled(style);
    label.translates = translates;
    label.setText(text);
}

TextStyle Immediate::scaled(TextStyle style) const {
    // With units of (2, 1.5) text grows by 1.5, so it keeps its proportions and suits the tighter
    // direction.
    const float factor = std::min(unit_.x, unit_.y);
    style.size *= factor;
    style.outline *= factor;
    style.shadow *= factor;
    return style;
}

void Immediate::closeLevel() {
    const Level& level = levels_.back();
    const std::vector<Object*>& widgets = level.holder->children();
    while (widgets.size() > level.used) destroyNow(*widgets.back());
    // What is new must be in its place before the next touch, which comes before the next layout.
    for (Widget* widget : level.holder->getAllInChildren<Widget>()) widget->followAnchors();
    levels_.pop_back();
}

}  // namespace engine

#include <array>

#include "content/screens/hud/parts.h"
#include "content/screens/hud/screens.h"
#include "content/screens/kit/ease_in.h"
#include "content/screens/kit/ornaments.h"
#include "engine/input/input.h"
#include "engine/ui/widget_tree.h"
#include "game/hud/tutorial_ui_controller.h"

namespace content {

using namespace engine;
using game::TutorialUIController;
using theme::gap;
using theme::padding;

namespace {

enum class Gesture { stick, look, button };

struct Lesson {
    const char* control;  ///< Its name in the layout.
    const char* icon;
    const char* title;
    const char* advice;
    Gesture gesture = Gesture::button;
};

/// What makes a noise comes last, so that the enemy sleeps until the player has every control.
/// The jump follows the crouch, because it stands the player up again.
constexpr auto lessons = std::to_array<Lesson>({
    {"Joystick", "heading", "Move", "Keep moving, and keep cover close.", Gesture::stick},
    {"LookArea", "view", "Look around", "Find the enemy before he finds you.", Gesture::look},
    {"Run", "run", "Run", "Hold it while you walk, to cross open ground."},
    {"Crouch", "crouch", "Crouch", "Gets you behind cover; once more stands you up."},
    {"Jump", "jump", "Jump", "Clears low walls and rubble."},
    {"ChangeWeapon", "swap", "Change weapon", "Goes through the guns that you carry."},
    {"Melee", "melee", "Melee", "Strikes whatever is within reach."},
    {"Reload", "reload", "Reload", "Rounds left in the magazine are lost."},
    {"Aim", "aim", "Aim", "The sights make every shot count."},
    {"ThrowGrenade", "grenade", "Grenade", "Save them for enemies who stand together."},
    {"Fire", "fire", "Fire", "Aim for the head, and clear the area."},
});

/// Hears a finger or a key leave the control that it sits on, so that a held action has had its
/// effect before the tutorial takes the control away.
class PressWatcher final : public Component, public PointerListener {
public:
    Signal<> lifted;

    void onPointerUp(const PointerEvent&) override {
        if (uncovered(kit::widgetOf(object()))) lifted();
    }
};

/// A step's panel, named for its action: words its instruction for the device in hand, and marks
/// the control.
class Step final : public Component {
public:
    Ref<Object> control;
    Ref<Object> marker;
    Ref<Label> instruction;
    Gesture gesture = Gesture::button;

    void finish() {
        if (running()) object().parent()->require<TutorialUIController>().ClickAt(object().name);
    }

    void onEnable() override {
        marker->setActive(true);
        instruction->setText(wording());
    }
    void onDisable() override { marker->setActive(false); }
    void onFrame() override {
        constexpr float enoughLook = 40;  // Mouse counts.
        instruction->setText(wording());
        if (gesture == Gesture::look) looked_ += length(input().look());
        // A level may take a control away, and must not wait for it for ever.
        if (looked_ > enoughLook || !control->active()) finish();
    }

private:
    Phrase wording() const {
        const bool touch = input().byTouch();
        if (gesture == Gesture::look) return touch ? "Drag across the screen" : "Move the mouse";
        if (gesture == Gesture::stick) {
            return touch ? "Drag the stick"
                         : tr("Press {}", stickKeys(control->require<Joystick>().keys));
        }
        const std::vector<Key>& keys = control->require<Control>().keys;
        if (touch || keys.empty()) return "Tap the marked button";
        if (keys.front() == Key::mouseLeft) return "Click the left mouse button";
        if (keys.front() == Key::mouseRight) return "Click the right mouse button";
        return tr("Press {}", keyLabel(keys.front()));
    }

    float looked_ = 0;
};

Object& addMarker(Object& control, Gesture gesture) {
    const Placement around =
        gesture == Gesture::look ? kit::sized({180, 180}) : Placement::inset(-gap);
    Object& marker =
        kit::picture(control, "TutorialMarker", theme::plate::ring(theme::amber, 6), around)
            .object();
    if (gesture != Gesture::look) {
        kit::icon(marker, "down", Placement::at(anchor::top, {64, 64}, {0, 68}), theme::amber);
    }
    // Beneath the controls, so that it crosses no key cap, and bright, though they may fade.
    marker.add<Canvas>().sortOrder = theme::order::hud - 1;
    kit::throb(marker);
    return kit::hidden(marker);
}

void addPips(Object& card, int number) {
    Object& pips = kit::row(card, "Pips", Placement::bottomStrip(6, gap), anchor::centre, gap / 2);
    for (int i = 1; i <= std::ssize(lessons); ++i) {
        const Color color = i <= number ? theme::amber : theme::hairline;
        kit::picture(pips, "Pip", {.color = color}, kit::sized({52, 6}));
    }
}

Step& addCard(Object& overlay, const Lesson& lesson, int number) {
    constexpr float iconSize = 96;
    constexpr float indent = iconSize + 2 * padding;
    Object& card =
        kit::hidden(kit::picture(overlay, fmt::format("Step{}", number), theme::plate::panel,
                                 Placement::at(anchor::top, {860, 204}, {0, -140}))
                        .object());
    kit::easeIn(card, &card);
    kit::icon(card, lesson.icon, Placement::at(anchor::left, Vec2{iconSize}, {padding, gap / 2}),
              theme::amber);
    const auto line = [&](const char* name, Phrase text, float top,
                          const TextStyle& style) -> Label& {
        const Vec2 size{kit::widgetOf(card).size().x - indent - padding, 1.4f * style.size};
        return kit::label(card, name, std::move(text),
                          Placement::at(anchor::topLeft, size, {indent, -top}),
                          style.aligned(anchor::left));
    };
    line("Title", lesson.title, gap, theme::text::caption.colored(theme::amber));
    auto& step = card.add<Step>();
    step.instruction = line("Instruction", {}, 52, theme::text::heading.sized(46));
    line("Advice", lesson.advice, 118, theme::text::body.sized(28).colored(theme::muted));
    addPips(card, number);
    step.gesture = lesson.gesture;
    return step;
}

}  // namespace

void addTutorial(Object& kitLayout) {
    auto& tutorial = kit::group(kitLayout, "Tutorial").add<TutorialUIController>();
    for (const Lesson& lesson : lessons) {
        Object& control = kitLayout.child(lesson.control);
        Step& step =
            addCard(tutorial.object(), lesson, static_cast<int>(tutorial.steps.size()) + 1);
        step.control = control;
        step.marker = addMarker(control, lesson.gesture);
        control.add<PressWatcher>().lifted.connect([&step] { step.finish(); });
        if (auto* stick = control.get<Joystick>()) {
            stick->moved.connect([&step](Vec2) { step.finish(); });
        }

        // Walking and looking are never taken away: an empty object stands in as their target.
        tutorial.steps.push_back(step.object());
        tutorial.stepsTarget.push_back(
            lesson.gesture == Gesture::button ? control : kit::group(control, "TutorialTarget"));
    }
}

}  // namespace content

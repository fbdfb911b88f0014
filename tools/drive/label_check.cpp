/*
 * Walks the widgets on screen and gathers what is wrong with their labels: text that the template
 * catalogue lacks, and text that is clipped, leaves its panel or overlaps other text. Faults go
 * into a set, so the same message is kept once and the report comes out sorted. The one-off check
 * measures the layout in each language after a frame of no length, while the standing watch looks
 * for missing translations alone.
 */
#include "label_check.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <set>

#include "engine/platform/error.h"
#include "engine/platform/log.h"
#include "engine/scene/engine.h"
#include "engine/ui/canvas.h"
#include "engine/ui/label.h"
#include "engine/ui/localisation.h"
#include "engine/ui/widget_tree.h"
#include "script.h"

namespace drive {

using namespace engine;

namespace {

using Faults = std::set<std::string>;

constexpr float faintestAlpha = 0.5f;  // Anything fainter is on its way in or out.
constexpr float leading = 0.12f;       // The share of a line's height that is blank at each end.

/// Where a label's letters are, in screen pixels.
struct Ink {
    const Label* label;
    const Canvas* canvas;
    Rect area;
};

std::string describe(const Label& label) {
    return fmt::format("\"{}\" ({})", onOneLine(label.shownText()), label.object().path());
}

// Converts the text's size from the widget's units to screen pixels, then places it by its
// alignment: text 80 wide, centred in a box 200 wide, starts 60 from the left. The lower limit of
// 1 keeps a widget of no size from dividing by zero.
Rect inkOf(const Label& label, const Widget& widget) {
    const Rect box = widget.screenRect();
    const Vec2 scale = box.size() / glm::max(widget.size(), Vec2{1});
    const Vec2 size = label.textSize() * scale;
    const Vec2 corner = box.min + (box.size() - size) * label.style.align;
    const Vec2 blank{0, leading * label.style.size * scale.y};
    return {corner + blank, corner + size - blank};
}

// The nearest ancestor that catches the pointer counts as the panel, and those beyond it aren't
// looked at. With no such ancestor there is nothing to stick out of.
bool sticksOut(const Ink& ink) {
    if (ink.area.empty()) return false;
    for (const Object* above = ink.label->object().parent(); above; above = above->parent()) {
        const auto* panel = above->get<Widget>();
        if (!panel || !panel->catchesPointer) continue;
        const Rect area = panel->screenRect();
        return !area.contains(ink.area.min) || !area.contains(ink.area.max);
    }
    return false;
}

/// False for numbers, signs and single letters, which need no translation.
bool hasWords(std::string_view text) {
    // The parameters are unsigned because `isalpha` is undefined for negative values, which the
    // bytes of accented text can be. Two adjacent letters make a word, so "OK" has one and "3 x 5"
    // has none.
    const auto letters = [](unsigned char a, unsigned char b) {
        return std::isalpha(a) && std::isalpha(b);
    };
    return std::ranges::adjacent_find(text, letters) != text.end();
}

/// The catalogue must hold a phrase's key, and each of its values that has words.
void findMissing(const Label& label, const Catalogue& catalogue, Faults& faults) {
    if (!label.translates) return;
    const auto require = [&](const std::string& text) {
        if (!hasWords(text) || catalogue.contains(text)) return;
        faults.insert(fmt::format("no translation of \"{}\" ({})", text, label.object().path()));
    };
    require(label.phrase().key);
    for (const std::string& value : label.phrase().values) require(value);
}

void findLayoutFaults(std::string_view language, Faults& faults) {
    std::vector<Ink> inks;
    forEachWidget([&](Widget& widget, const Surroundings& around) {
        if (around.alpha < faintestAlpha) return;
        if (widget.catchesPointer) {  // A panel or a dimmer is meant to hide what is behind it.
            const Rect cover = widget.screenRect();
            // Relies on the walk reaching a panel after the things it hides and before its own
            // labels. Those hidden are dropped, so they can't count as overlapping what is drawn
            // over them.
            std::erase_if(inks, [&](const Ink& ink) { return cover.contains(ink.area.centre()); });
        }
        const auto* label = widget.object().get<Label>();
        if (!label || !label->enabled() || label->color.a < faintestAlpha) return;
        if (label->clipped()) {
            faults.insert(fmt::format("{}: {} is clipped", language, describe(*label)));
        }

        Ink ink{label, widget.object().getInParents<Canvas>(), inkOf(*label, widget)};
        // Just the part that shows is judged. A label scrolled wholly out of its clip has an empty
        // area, which neither sticks out nor overlaps.
        if (around.clip) ink.area = ink.area.intersection(*around.clip);
        if (sticksOut(ink)) {
            faults.insert(fmt::format("{}: {} is outside its panel", language, describe(*label)));
        }
        // Comparing with the earlier labels alone tests each pair once.
        for (const Ink& other : inks) {
            if (other.canvas != ink.canvas || other.area.intersection(ink.area).empty()) continue;
            faults.insert(fmt::format("{}: {} overlaps {}", language, describe(*label),
                                      describe(*other.label)));
        }
        inks.push_back(ink);
    });
}

Faults missingFrom(const Catalogue& catalogue) {
    Faults faults;
    forEachWidget([&](Widget& widget, const Surroundings&) {
        widget.object().notify<Label>(
            [&](const Label& label) { findMissing(label, catalogue, faults); });
    });
    return faults;
}

/// A frame of no length lets whatever follows the language catch up.
void switchTo(const Language& language) {
    localisation().setLanguage(language.name);
    Engine::current().runFrame(0);
}

}  // namespace

void checkLabels() {
    const Language& chosen = localisation().language();
    // Once is enough for this part, since it compares keys with the template and not with any one
    // language.
    Faults faults = missingFrom(loadTemplateCatalogue());
    for (const Language& language : languages) {
        switchTo(language);
        findLayoutFaults(language.name, faults);
    }
    // Comes before the throw, so that faults don't leave the game in the last language tried.
    switchTo(chosen);
    if (!faults.empty()) throw Error("the labels have faults:\n  {}", fmt::join(faults, "\n  "));
}

void watchTexts() {
    // The catalogue is loaded once and lives in the handler. Nothing is remembered between calls,
    // so a missing text is logged at every commit while it shows.
    Engine::current().on(Phase::commit, [known = loadTemplateCatalogue()] {
        for (const std::string& fault : missingFrom(known)) logError("{}", fault);
    });
}

}  // namespace drive

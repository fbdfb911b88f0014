/*
 * Finds controls, labels, objects and scenes by the text that a script gives. Both touch point
 * functions rest on bestMatch, which ranks the visible controls, and differ only in how they
 * report a missing or covered one. isPresent looks more widely, beyond what can be touched.
 */
#include "screen_search.h"

#include <algorithm>
#include <optional>
#include <tuple>

#include "engine/platform/error.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_library.h"
#include "engine/ui/inspection.h"
#include "script.h"

namespace drive {

using namespace engine;

namespace {

/// From the best to the worst.
enum class Match { name, wholeLabel, partOfLabel, none };

// A partial match is only remembered, since a later label may fit better: with the labels "Start
// game" and "Start", the text "Start" gives wholeLabel.
Match matchOf(const VisibleControl& control, std::string_view text) {
    if (sameText(control.name, text)) return Match::name;
    Match best = Match::none;
    for (const std::string& label : control.labels) {
        if (sameText(label, text)) return Match::wholeLabel;
        if (containsText(label, text)) best = Match::partOfLabel;
    }
    return best;
}

std::optional<VisibleControl> bestMatch(std::string_view text) {
    std::vector<VisibleControl> controls = visibleControls();
    std::erase_if(controls, [&](const auto& other) { return matchOf(other, text) == Match::none; });
    // min_element below is dereferenced, so the list must not be empty there.
    if (controls.empty()) return {};

    // A panel's own "Back" wins over one that it covers, but a loose match never stands in.
    return *std::ranges::min_element(controls, {}, [&](const VisibleControl& control) {
        const Match match = matchOf(control, text);
        // False sorts before true. An open control labelled "Back" beats a covered one named
        // "Back", and both beat an open "Back to menu". Being usable only breaks ties.
        return std::tuple(match == Match::partOfLabel, control.covered, match, !control.usable);
    });
}

// An inactive object hides its whole branch. Comparing lengths first spares most names the
// costlier folding of case.
bool holdsActive(const std::vector<Object*>& objects, std::string_view name) {
    return std::ranges::any_of(objects, [&](const Object* object) {
        if (!object->active()) return false;
        return (object->name.size() == name.size() && sameText(object->name, name)) ||
               holdsActive(object->children(), name);
    });
}

}  // namespace

std::vector<std::string> visibleTexts() {
    std::vector<std::string> texts;
    for (const VisibleLabel& label : visibleLabels()) texts.push_back(onOneLine(label.text));
    return texts;
}

// Scene and object names must match as a whole, while part of a label is enough.
bool isPresent(std::string_view text) {
    const auto isTheScene = [&](const std::string& name) {
        return sameText(name, text) && scenes().isLoaded(name);
    };
    const auto shows = [&](const std::string& label) { return containsText(label, text); };
    return std::ranges::any_of(scenes().names(), isTheScene) ||
           holdsActive(scene().roots(), text) || std::ranges::any_of(visibleTexts(), shows);
}

std::optional<Vec2> openTouchPointOf(std::string_view text) {
    const std::optional<VisibleControl> best = bestMatch(text);
    // A control that is not usable still gives its point.
    if (!best || best->covered) return {};
    return best->area.centre();
}

Vec2 touchPointOf(std::string_view text) {
    const std::optional<VisibleControl> best = bestMatch(text);
    if (!best) throw Error("no visible control is called \"{}\"", text);
    const Vec2 point = best->area.centre();
    if (best->covered) {
        // There may be no control at that point, hence the fallback in the message.
        const Object* cover = controlAt(point);
        throw Error("\"{}\" is covered by {}", text, cover ? cover->path() : "something else");
    }
    return point;
}

}  // namespace drive

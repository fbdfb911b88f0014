/*
 * Translates between keys, the names that scripts use and the labels that controls show. Letters,
 * the digits 1 to 9 and function keys are computed from their place in the enum; the table covers
 * the other named keys. `keyNamed` searches by calling `keyName`, so the two cannot disagree.
 */
#include "engine/input/key.h"

#include <array>

#include "engine/input/input.h"
#include "engine/platform/ascii.h"

namespace engine {

namespace {

struct NamedKey {
    Key key;
    std::string_view name;
    std::string_view label;
};

// Zero is listed because it follows 9 in the enum, where counting on from 1 would give "10".
constexpr auto namedKeys = std::to_array<NamedKey>({
    {Key::digit0, "0", "0"},
    {Key::enter, "Enter", "Enter"},
    {Key::escape, "Escape", "Esc"},
    {Key::backspace, "Backspace", "Backspace"},
    {Key::tab, "Tab", "Tab"},
    {Key::space, "Space", "Space"},
    {Key::backquote, "Backquote", "`"},
    {Key::right, "Right", "Right"},
    {Key::left, "Left", "Left"},
    {Key::down, "Down", "Down"},
    {Key::up, "Up", "Up"},
    {Key::leftControl, "LeftControl", "Ctrl"},
    {Key::leftShift, "LeftShift", "Shift"},
    {Key::leftAlt, "LeftAlt", "Alt"},
    {Key::rightControl, "RightControl", "Ctrl"},
    {Key::rightShift, "RightShift", "Shift"},
    {Key::rightAlt, "RightAlt", "Alt"},
    {Key::mouseLeft, "MouseLeft", "LMB"},
    {Key::mouseRight, "MouseRight", "RMB"},
    {Key::mouseMiddle, "MouseMiddle", "MMB"},
    {Key::wheelUp, "WheelUp", "Wheel"},
    {Key::wheelDown, "WheelDown", "Wheel"},
});

const NamedKey* findNamed(Key key) {
    for (const NamedKey& named : namedKeys) {
        if (named.key == key) return &named;
    }
    return nullptr;
}

}  // namespace

// Relies on each run being unbroken in the enum: `Key::f5` lies 4 after `Key::f1`, which gives
// "F5".
std::string keyName(Key key) {
    const auto after = [key](Key first) { return static_cast<int>(key) - static_cast<int>(first); };
    if (key >= Key::a && key <= Key::z) return {static_cast<char>('A' + after(Key::a))};
    if (key >= Key::digit1 && key <= Key::digit9) return std::to_string(1 + after(Key::digit1));
    if (key >= Key::f1 && key <= Key::f12) return "F" + std::to_string(1 + after(Key::f1));
    const NamedKey* named = findNamed(key);
    return std::string(named ? named->name : "");
}

std::optional<Key> keyNamed(std::string_view name) {
    // Without this, an empty name would match the first key that has none.
    if (name.empty()) return std::nullopt;
    const std::string wanted = lowered(name);
    for (int number = 0; number < static_cast<int>(Key::count); ++number) {
        const auto key = static_cast<Key>(number);
        if (lowered(keyName(key)) == wanted) return key;
    }
    return std::nullopt;
}

std::string keyLabel(Key key) {
    const auto& layout = input().layout;
    // The player's layout wins, then the table's label, then the name. Without a layout entry,
    // `Key::rightShift` gives "Shift" here but "RightShift" from `keyName`.
    if (const auto printed = layout.find(key); printed != layout.end()) return printed->second;
    const NamedKey* named = findNamed(key);
    return named ? std::string(named->label) : keyName(key);
}

}  // namespace engine

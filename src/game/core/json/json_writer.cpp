/*
 * Writes a JsonValue as JSON text. Writer appends to one string while write and the writeHeld
 * overloads call each other down the tree. A number that is not finite sets a flag instead of
 * stopping the walk, and Encode then discards the text.
 */
#include <fmt/chrono.h>

#include <cmath>
#include <utility>

#include "game/core/json/json_serializer.h"
#include "game/core/json/unicode.h"

namespace game::Utils {

namespace {

class Writer {
public:
    std::string text;
    bool failed = false;

    void write(const JsonValue& value) {
        std::visit([this](const auto& held) { writeHeld(held); },
                   static_cast<const JsonValue::variant&>(value));
    }

private:
    void writeHeld(std::monostate) { text += "null"; }
    void writeHeld(bool value) { text += value ? "true" : "false"; }
    void writeHeld(int value) { text += std::to_string(value); }

    void writeHeld(float value) {
        // The flag is only ever set, so a later good number cannot hide an earlier bad one.
        failed |= !std::isfinite(value);
        text += fmt::format("{}", value);
    }

    void writeHeld(JsonTime time) {
        // floor rounds towards the past, which keeps the fraction positive before 1970 as well:
        // -0.25 s splits into second -1 and 750000 microseconds.
        const auto second = std::chrono::floor<std::chrono::seconds>(time);
        text += fmt::format("{:%FT%T}.{:06}+00:00", fmt::gmtime(second.time_since_epoch().count()),
                            (time - second).count());
    }

    void writeHeld(const std::string& value) {
        text += '"';
        for (const char16_t unit : unicode::toUtf16(value)) writeUnit(unit);
        text += '"';
    }

    void writeHeld(const JsonArray& array) {
        writeItems('[', array, ']', [this](const JsonValue& item) { write(item); });
    }

    void writeHeld(const JsonObject& object) {
        writeItems('{', object, '}', [this](const auto& member) {
            writeHeld(member.first);
            text += ':';
            write(member.second);
        });
    }

    template <class Items, class WriteItem>
    void writeItems(char opener, const Items& items, char closer, WriteItem writeItem) {
        text += opener;
        const char* separator = "";
        for (const auto& item : items) {
            // The first item gets the empty separator, and the exchange leaves ", " for those
            // after it.
            text += std::exchange(separator, ", ");
            writeItem(item);
        }
        text += closer;
    }

    void writeUnit(char16_t unit) {
        constexpr std::u16string_view characters = u"\"\\\b\f\n\r\t";
        constexpr std::string_view letters = "\"\\bfnrt";
        // Both tables share one order, so the index of a character finds its letter. This test
        // precedes the printable range because the quote and backslash lie within it.
        if (const std::size_t index = characters.find(unit); index != std::u16string_view::npos) {
            text += {'\\', letters[index]};
        } else if (unit >= ' ' && unit <= '~') {
            text += static_cast<char>(unit);
        } else {
            text += fmt::format("\\u{:04x}", static_cast<unsigned>(unit));
        }
    }
};

}  // namespace

std::optional<std::string> JsonSerializer::Encode(const JsonValue& value) {
    Writer writer;
    writer.write(value);
    if (writer.failed) return std::nullopt;
    return std::move(writer.text);
}

}  // namespace game::Utils

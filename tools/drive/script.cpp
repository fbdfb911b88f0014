/*
 * Cuts script lines into words, reads words as numbers and compares texts without regard to case.
 * The getters of Arguments fetch a word through text, which throws when the index is out of range,
 * and pass it to parseNumber. Both comparisons work on the output of folded.
 */
#include "script.h"

#include <algorithm>
#include <charconv>
#include <clocale>
#include <cmath>
#include <cwchar>
#include <cwctype>

#include "engine/platform/error.h"

namespace drive {

using engine::Error;

namespace {

constexpr float longestWait = 1e6f;  // Seconds.

template <class Number>
Number parseNumber(const std::string& word, std::string_view kind) {
    Number value{};
    const char* end = word.data() + word.size();
    const auto result = std::from_chars(word.data(), end, value);
    // The whole word must be used up, so "12x" fails, and so does "1.5" as a whole number. The
    // last test turns away "inf" and "nan", which from_chars accepts for a float.
    if (result.ec != std::errc() || result.ptr != end || !std::isfinite(value)) {
        throw Error("\"{}\" is not {}", word, kind);
    }
    return value;
}

/// The characters of UTF-8 text, in lower case whatever their alphabet.
std::wstring folded(std::string_view text) {
    // Made once and kept. uselocale changes only the calling thread, and the former locale is put
    // back before the return.
    static const locale_t unicode = newlocale(LC_CTYPE_MASK, "C.UTF-8", nullptr);
    const locale_t before = uselocale(unicode);
    std::wstring letters;
    while (!text.empty()) {
        std::mbstate_t state{};
        // Preset to the raw byte, which stands in when the bytes are not valid UTF-8.
        wchar_t letter = static_cast<unsigned char>(text.front());
        const std::size_t bytes = std::mbrtowc(&letter, text.data(), text.size(), &state);
        letters += letter == L'\n' ? L' ' : static_cast<wchar_t>(std::towlower(letter));
        // mbrtowc reports errors as huge values and a null character as 0; both advance by one
        // byte, so the loop always ends.
        text.remove_prefix(bytes >= 1 && bytes <= text.size() ? bytes : 1);
    }
    uselocale(before);
    return letters;
}

}  // namespace

std::vector<std::string> splitWords(std::string_view line) {
    std::vector<std::string> words;
    while (true) {
        // When only blanks are left the search gives npos, and min turns that into the rest of the
        // line.
        line.remove_prefix(std::min(line.find_first_not_of(" \t\r"), line.size()));
        if (line.empty() || line.front() == '#') return words;

        const bool quoted = line.front() == '"';
        if (quoted) line.remove_prefix(1);
        // Inside quotes, blanks and `#` are ordinary characters; outside, `2#x` yields the word 2
        // and then a comment.
        const std::size_t end = line.find_first_of(quoted ? "\"" : " \t\r#");
        if (quoted && end == std::string_view::npos) throw Error("a quote is left open");
        words.emplace_back(line.substr(0, end));
        line.remove_prefix(words.back().size() + (quoted ? 1 : 0));
    }
}

int Arguments::integer(std::size_t index) const {
    return parseNumber<int>(text(index), "a whole number");
}

float Arguments::number(std::size_t index) const {
    return parseNumber<float>(text(index), "a number");
}

float Arguments::seconds(std::size_t index, float fallback) const {
    // The fallback is returned without the range check.
    if (index >= count()) return fallback;
    const float value = number(index);
    if (value < 0 || value > longestWait) {
        throw Error("{} is not from 0 to {} seconds", text(index), longestWait);
    }
    return value;
}

bool sameText(std::string_view a, std::string_view b) {
    return folded(a) == folded(b);
}

bool containsText(std::string_view text, std::string_view part) {
    return folded(text).find(folded(part)) != std::wstring::npos;
}

std::string onOneLine(std::string text) {
    std::ranges::replace(text, '\n', ' ');
    return text;
}

}  // namespace drive

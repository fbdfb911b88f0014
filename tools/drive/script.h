#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace drive {

/// The words of a script's line. `#` starts a comment, and double quotes group words.
/// A quote left open is an `Error`.
std::vector<std::string> splitWords(std::string_view line);

/// What follows a command's name. A word that is not what is asked for is an `Error`.
class Arguments {
public:
    explicit Arguments(std::vector<std::string> words) : words_(std::move(words)) {}

    std::size_t count() const { return words_.size(); }
    const std::string& text(std::size_t index) const { return words_.at(index); }
    std::string textOrEmpty(std::size_t index) const { return index < count() ? text(index) : ""; }
    int integer(std::size_t index) const;
    float number(std::size_t index) const;
    /// A length of time, or `fallback` when the word is left out.
    float seconds(std::size_t index, float fallback = 0) const;

private:
    std::vector<std::string> words_;
};

/// Both ignore case.
bool sameText(std::string_view a, std::string_view b);
bool containsText(std::string_view text, std::string_view part);

/// With each line break as a space, which is how scripts see a label.
std::string onOneLine(std::string text);

}  // namespace drive

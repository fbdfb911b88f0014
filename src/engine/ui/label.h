#pragma once

#include <memory>
#include <optional>

#include "engine/ui/graphic.h"
#include "engine/ui/phrase.h"
#include "engine/ui/text_style.h"

namespace engine {

struct Language;
struct TextLayout;

/// Shows a text in the current language. "<color=#rrggbb>" or "<color=red>" colours it up to the
/// next "</color>". It is laid out again only when its text, style, size or language has changed.
class Label final : public Graphic {
public:
    TextStyle style;
    bool translates = true;  ///< False for names, log lines and texts already translated.
    /// For a text that is always in one language, which decides the form of its ideographs.
    const Language* writtenIn = nullptr;
    /// How many characters of `shownText` are drawn, each in its final place; all when empty.
    std::optional<std::size_t> revealed;

    explicit Label(Phrase text = {}, TextStyle textStyle = {});
    ~Label() override;

    void setText(Phrase text) { phrase_ = std::move(text); }
    void setNumber(long long number) { setText(std::to_string(number)); }
    const Phrase& phrase() const { return phrase_; }
    /// In English, as it was given.
    std::string text() const { return phrase_.english(); }
    /// As the player reads it: translated, and without its colour marks.
    std::string shownText() const;
    /// Of `shownText`.
    std::size_t characterCount() const;

    /// The units that the text takes as it is now laid out.
    Vec2 textSize() const;
    /// True when it overflows its rectangle even at its smallest.
    bool clipped() const;

    void paint(Painter& painter, Rect area) const override;

private:
    struct Cache;

    std::string markedText() const;
    const TextLayout& layout() const;

    Phrase phrase_;
    mutable std::unique_ptr<Cache> cache_;
};

}  // namespace engine

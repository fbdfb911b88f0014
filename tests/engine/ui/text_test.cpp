/*
 * Checks text from markup and translation down to the placing of single letters. The layout tests
 * call `layOutText` directly and look at the letters it returns, while the label tests go through
 * a widget on a canvas, where size and language can change after the text is set.
 */
#include <gmock/gmock.h>

#include <set>

#include "engine/platform/error.h"
#include "engine/ui/label.h"
#include "engine/ui/localisation.h"
#include "engine/ui/text_layout.h"
#include "interface_test.h"

namespace {

using namespace engine;
using Text = InterfaceTest;

/// The number of letters on each line.
std::vector<int> lineLengths(std::string_view text, float width) {
    // `shrinkTo` of 1 forbids shrinking, so a text that is too wide has to wrap.
    const TextStyle style{.size = 10, .wrap = true, .shrinkTo = 1};
    std::vector<int> lengths;
    std::set<float> baselines;
    for (const auto& letter : layOutText(text, style, {width, 500}, "ja").letters) {
        // A pen height not seen before means that a new line has begun. The first letter always
        // starts one, so `back()` has an element to count in.
        if (baselines.insert(letter.pen.y).second) lengths.push_back(0);
        ++lengths.back();
    }
    return lengths;
}

TEST_F(Text, WrapsAtSpacesAndBetweenIdeographsButNotBeforePunctuation) {
    // Spaces yield no letters: "hold the" counts 7.
    EXPECT_EQ(lineLengths("hold the line\nnow", 45), (std::vector{7, 4, 3}));
    EXPECT_EQ(lineLengths("一二三四五", 31), (std::vector{3, 2}));
    // Three ideographs would fit, but the full stop may not begin a line, so it takes the third
    // one down with it.
    EXPECT_EQ(lineLengths("一二三。四", 31), (std::vector{2, 3}));
    // Without a space to break at, a word that is too long is split where the width runs out.
    EXPECT_EQ(lineLengths("000000", 18), (std::vector{3, 3}));
}

TEST_F(Text, ShrinksToFitAndSaysWhenItCannot) {
    auto& label = box(canvas(), "Label", {}, {500, 50}).add<Label>("Reinforcements");
    auto& widget = label.object().require<Widget>();
    const float natural = label.textSize().x;

    widget.setSize({natural * 0.8f, 50});
    EXPECT_FALSE(label.clipped());
    // The text shrinks to somewhere between about 76% and 80% of its natural width, so it fits the
    // widget without being much smaller than needed.
    EXPECT_NEAR(label.textSize().x, natural * 0.78f, natural * 0.021f);
    // Half the width is further than the label will shrink, so it reports clipping.
    widget.setSize({natural * 0.5f, 50});
    EXPECT_TRUE(label.clipped());
}

TEST_F(Text, ColourSpansNestAndAnythingElseIsLeftAsText) {
    const auto letters =
        layOutText("<color=#ff0000>a<color=#00ff0080>b</color>c</color>d", {}, {500, 50}, "en")
            .letters;
    ASSERT_EQ(letters.size(), 4u);
    // The last two of eight hex digits are the opacity, 0x80 = 128. Closing this span returns to
    // the outer red, and after that to no colour of its own.
    EXPECT_EQ(letters[1].color, rgb(0x00ff00).withAlpha(128 / 255.0f));
    EXPECT_EQ(letters[2].color, rgb(0xff0000));
    EXPECT_FALSE(letters[3].color);

    // Only the complete span is removed. The unfinished tag, the bare "<" and a byte that is not
    // valid UTF-8 all stay as text.
    auto& label = box(canvas(), "Label", {}).add<Label>("<color=red>1</color> <color=? <2 \xe4");
    EXPECT_EQ(label.shownText(), "1 <color=? <2 \xe4");
}

TEST_F(Text, EveryLanguageHasItsGlyphsInItsRegionalForm) {
    for (const Language& language : languages) {
        localisation().setLanguage(language.name);
        const std::string text = tr("Level {}", language.nativeName).translated();
        const TextStyle style{.font = Font::title, .capitals = true};
        for (const auto& letter : layOutText(text, style, {}, language.code).letters) {
            // Index 0 is the glyph a font shows for a character it lacks.
            EXPECT_NE(letter.glyph.index, 0) << text;
        }
    }
    const auto drawn = [](const char* code) {
        // One code point whose shape differs between Chinese and Japanese, so the language code
        // must choose the form.
        return drawGlyph(findGlyph(U'直', Font::body, code), 40, 0).image;
    };
    EXPECT_FALSE(drawn("zh") == drawn("ja"));
}

TEST_F(Text, ALabelFollowsTheLanguageAndFallsBackToEnglish) {
    auto& label = box(canvas(), "Label", {}, {500, 50}).add<Label>(tr("Level {}", 3));
    const float englishWidth = label.textSize().x;
    localisation().setLanguage("Russian");
    // An unknown language is ignored and Russian stays in force.
    localisation().setLanguage("Klingon");
    EXPECT_EQ(label.shownText(), "Уровень 3");
    EXPECT_GT(label.textSize().x, englishWidth);

    // There is no translation, so the English source is used. Its placeholders pick arguments by
    // index, and one without an argument is left standing.
    label.setText(tr("Unheard {1} of {0} {7}", 1, 2));
    EXPECT_EQ(label.shownText(), "Unheard 2 of 1 {7}");
}

TEST_F(Text, ACatalogueJoinsLinesSkipsUnfinishedEntriesAndNamesABadLine) {
    const char* text = R"(msgid "Say \"go\""
msgstr ""
"Los\n"
"jetzt"

#, fuzzy
msgid "Guess"
msgstr "Raten"
msgid "Open"
msgstr ""
)";
    // Neighbouring strings are joined into one, and both the fuzzy entry and the empty one are
    // left out.
    EXPECT_EQ(parseCatalogue(text, "de.po"), (Catalogue{{"Say \"go\"", "Los\njetzt"}}));
    EXPECT_THAT([] { parseCatalogue("msgid \"a\"\nmsgstr \"b", "de.po"); },
                testing::ThrowsMessage<Error>(testing::HasSubstr("de.po:2")));
}

}  // namespace

/*
 * Checks the translation catalogues against the template, the fonts and the data files. The
 * template is the reference: the languages after the first must have exactly its keys, and texts
 * picked out of the data files must be among them. Placeholders and markup are compared as sorted
 * lists, so a translation may reorder them but not lose or add one. Characters are checked by
 * looking up a glyph for each one in three fonts.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <span>

#include "engine/platform/data_folder.h"
#include "engine/ui/fonts.h"
#include "engine/ui/localisation.h"
#include "engine/ui/markup.h"
#include "support/engine_test.h"

namespace {

using namespace engine;
using Catalogues = EngineTest;

/// Which values a text takes, in order of their numbers; then its colour marks.
std::vector<std::string> marksOf(std::string_view text) {
    std::vector<std::string> marks;
    int next = 0;
    for (std::size_t at = 0; (at = text.find_first_of("{<", at)) != text.npos; ++at) {
        const std::size_t end = text.find_first_of("}>", at);
        const std::string_view mark = text.substr(at, end - at + 1);
        // Bare placeholders are numbered as they come, so "{} of {}" yields {0} and {1}, and a
        // translation that swaps them by writing "{1} / {0}" yields the same list once sorted.
        marks.push_back(mark == "{}" ? fmt::format("{{{}}}", next++) : std::string{mark});
    }
    std::ranges::sort(marks);
    return marks;
}

/// The text of every field of that name, at any depth of a data file.
std::vector<std::string> textsOf(std::string_view field, std::string_view json) {
    // The match is textual: it needs exactly one space after the colon, and a value that is a
    // string.
    const std::string lead = fmt::format("\"{}\": \"", field);
    std::vector<std::string> texts;
    for (std::size_t at = 0; (at = json.find(lead, at)) != json.npos;) {
        at += lead.size();
        // The text runs to the next quotation mark and is not unescaped. The search then resumes
        // from the start of this text.
        texts.emplace_back(json.substr(at, json.find('"', at) - at));
    }
    return texts;
}

TEST_F(Catalogues, EachTranslatesTheWholeTemplateAndKeepsItsPlaceholders) {
    const Catalogue wanted = loadTemplateCatalogue();
    // The first language is passed over; the others are held to the template in both directions,
    // so neither a missing nor a leftover key goes unnoticed.
    for (const Language& language : std::span{languages}.subspan(1)) {
        SCOPED_TRACE(language.name);
        const Catalogue catalogue = loadCatalogue(language);
        for (const auto& [english, blank] : wanted) {
            EXPECT_TRUE(catalogue.contains(english)) << "missing: " << english;
        }
        for (const auto& [english, translation] : catalogue) {
            EXPECT_TRUE(wanted.contains(english)) << "not in the template: " << english;
            EXPECT_EQ(marksOf(translation), marksOf(english)) << translation;
        }
    }
}

TEST_F(Catalogues, TheFontsHaveEveryCharacter) {
    for (const Language& language : languages) {
        // The language's own name is included, as it needs glyphs even where no translation
        // contains its letters.
        std::string text{language.nativeName};
        for (const auto& [english, translation] : loadCatalogue(language)) {
            text += english + translation;
        }
        // Parsing the markup first leaves the characters to be drawn, so the tags themselves need
        // no glyphs.
        for (const Character& character : readMarkup(text)) {
            for (const Font font : {Font::body, Font::bold, Font::title}) {
                // Glyph index 0 is what a font gives for a character that it lacks. The assertion
                // ends the test at the first gap.
                ASSERT_NE(findGlyph(character.code, font, language.code).index, 0)
                    << language.name << " lacks " << character.bytes;
            }
        }
    }
}

TEST_F(Catalogues, TheTemplateHasEveryTextOfTheDataFiles) {
    const std::pair<const char*, const char*> fields[] = {
        {"MissionsMeta/Missions.json", "MissionBriefings"},
        {"MissionsMeta/Missions.json", "stageBriefings"},
        {"MissionsMeta/Missions.json", "objectives"},
        {"MissionsMeta/Missions.json", "failedText"},
        {"guns.json", "name"},
        {"rewards/tasks.json", "name"},
        {"rewards/tasks.json", "details"},
        {"rewards/achievements.json", "name"},
        {"rewards/achievements.json", "details"},
    };
    const Catalogue known = loadTemplateCatalogue();
    for (const auto& [file, field] : fields) {
        const auto texts = textsOf(field, dataFolder().read(file));
        // Without this check, a renamed field would yield no texts and the loop below would pass
        // without testing anything.
        EXPECT_FALSE(texts.empty()) << file << " has no " << field;
        for (const auto& text : texts) EXPECT_TRUE(known.contains(text)) << file << ": " << text;
    }
}

}  // namespace

/*
 * Puts a language panel and a knock-down button on the test screen. Each language's catalogue is
 * loaded to show the same order in that language, all at once, while the dropdown changes the
 * language of the game as a whole. The button only sends a message to the patrol, which decides
 * what to do with it.
 */
#include "content/scenes/test_level/test_level_panel.h"

#include "content/scenes/test_level/test_level_patrol.h"
#include "content/screens/kit/choices.h"
#include "engine/ui/localisation.h"

namespace content {

using namespace engine;
using theme::padding;

namespace {

// The English text is also the key by which the catalogues are searched.
constexpr const char* order = "Hold the line, soldier!";
constexpr float headerHeight = 72;
constexpr float lineHeight = 40;

// A catalogue without this order gives the English text instead of an empty line.
void addLine(Object& lines, const Language& language) {
    const Catalogue catalogue = loadCatalogue(language);
    const auto found = catalogue.find(order);
    Label& line = kit::label(
        lines, std::string{language.code}, found == catalogue.end() ? order : found->second,
        Placement::topStrip(lineHeight), theme::text::body.sized(26).aligned(anchor::left));
    // The text is translated already and must stay in its own language when the player picks
    // another.
    line.translates = false;
    // The label keeps a pointer, so the caller has to pass an element of `languages` itself. A
    // copy made in the loop would be gone by the time the label is drawn.
    line.writtenIn = &language;
}

void addLanguages(Object& root) {
    // The height follows the number of languages. Once the header, the foot and their margins are
    // taken off, the lines keep lineHeight each and one padding to spare.
    const Vec2 size{460, 2 * headerHeight + languages.size() * lineHeight + 3 * padding};
    Object& panel =
        kit::panel(root, "Languages", Placement::at(anchor::topRight, size, Vec2{-padding}));
    kit::title(panel, "Language", Placement::topStrip(headerHeight, theme::gap, padding));

    const float margin = headerHeight + padding;
    Object& lines = kit::column(panel, "Lines", Placement::inset(padding, margin, padding, margin),
                                anchor::top, 0);
    for (const Language& language : languages) addLine(lines, language);

    const Placement foot = Placement::bottomStrip(headerHeight, padding, padding);
    kit::languageDropdown(panel, "ChooseLanguage", foot).changed.connect([](int index) {
        // The index counts in the order of `languages`. at() throws if the two ever disagree.
        localisation().setLanguage(languages.at(static_cast<std::size_t>(index)).name);
    });
}

}  // namespace

void addTestPanel(Object& root, Object& patrol) {
    addLanguages(kit::canvas(root));
    const auto corner = Placement::at(anchor::bottomRight, theme::buttonSize, {-padding, padding});
    kit::textButton(root, "KnockDown",
                    {.text = "Fire", .icon = "fire", .place = corner, .key = Key::k},
                    [&patrol] { patrol.send(knockDownMessage); });
}

}  // namespace content

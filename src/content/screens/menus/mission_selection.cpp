/*
 * Builds the page where the player picks a mission: a row of cards above a footer with a text and
 * a button to go on. The builders fill the fields and lists of one MissionSelectionUI on the
 * page's root, and the clicks go back to it. Highlights and locks are added in mission order, so
 * an index in those lists is the mission's number less one.
 */
#include "content/screens/kit/choices.h"
#include "content/screens/kit/fit_to_text.h"
#include "content/screens/menus/campaign.h"
#include "content/screens/menus/panels.h"
#include "game/menus/mission_selection_ui.h"

namespace content::menus {

using namespace engine;
using game::MissionSelectionUI;
using theme::gap;
using theme::padding;

namespace {

constexpr Vec2 cardSize{596, 760};
constexpr Vec2 pictureSize{cardSize.x - 2 * gap, 460};

Object& addLockOverlay(Object& card, int mission) {
    // The veil takes the card's corner radius, so that it does not stick out past the rounded
    // corners.
    const Sprite veil = theme::plate::flat(theme::ink.withAlpha(0.72f), theme::plate::card.radius);
    Object& overlay = kit::picture(card, "Locked", veil).object();
    kit::icon(overlay, "lock", Placement::at(anchor::top, {120, 120}, {0, -130}));
    // The hint names the mission before: the card of mission 3 asks for mission 2.
    kit::label(overlay, "Hint", tr("Complete mission {}", mission - 1),
               Placement::topStrip(60, 264, padding), theme::text::heading);
    return overlay;
}

void addProgress(Object& card, int mission) {
    const int total = game::hub().totalLevels;
    const int cleared = clearedLevels(mission);
    Object& line = kit::group(card, "Progress", Placement::bottomStrip(48, padding, padding));
    // Both counts are whole numbers, so they are cast before the division: 3 of 10 gives 0.3,
    // where whole numbers would give 0.
    kit::bar(line, "Bar", Placement::inset(0, 12, 130, 12), theme::amber, total).fill =
        static_cast<float>(cleared) / static_cast<float>(total);
    kit::label(line, "Count", tr("{} / {}", cleared, total), Placement::rightStrip(120),
               theme::text::number.sized(34).aligned(anchor::right));
}

void addCard(Object& cards, MissionSelectionUI& selection, int mission) {
    Sprite plate = theme::plate::panel;
    plate.radius = theme::plate::card.radius;
    Button& button = kit::tileButton(
        cards, fmt::format("Mission {}", mission), kit::sized(cardSize),
        [&selection, mission] { selection.MissionClicked(mission); }, plate);
    Object& card = button.object();
    selection.selectedImages.emplace_back(kit::addHighlight(button));

    Object& picture =
        addMissionPicture(card, mission, Placement::at(anchor::top, pictureSize, {0, -gap}));
    Object& caption = addCaptionStrip(picture, 116);
    kit::label(caption, "Number", tr("Mission {}", mission), Placement::topStrip(40),
               theme::text::caption.colored(theme::amber).aligned(anchor::left));
    kit::label(caption, "Place", placeName(mission), Placement::bottomStrip(80),
               theme::text::title.aligned(anchor::left));

    // A mission without a record goes without a story, and the rest of its card is still built.
    if (const auto* record = game::hub().vxGameDataLoader->GetMissionWithIndex(mission)) {
        kit::label(card, "Story", record->missionBriefings,
                   Placement::inset(padding, pictureSize.y + 2.5f * gap, padding, 96),
                   theme::text::paragraph.aligned(anchor::topLeft));
    }
    addProgress(card, mission);
    // Added last, so that the overlay lies over the picture, the story and the progress.
    selection.missions.emplace_back(addLockOverlay(card, mission));
}

}  // namespace

Object& addMissionSelection(Object& canvas) {
    const Page page = addPage(canvas, "MissionSelection", "Missions");
    // Made before the cards and the footer, whose click handlers keep a reference to it.
    auto& selection = page.root.add<MissionSelectionUI>();
    Object& cards =
        kit::row(page.stage, "Cards", Placement::topStrip(cardSize.y), anchor::centre, padding);
    selection.MissionRoot = cards;
    // Runs up to and including the last number, as missions count from 1.
    for (int mission = 1; mission <= game::GameController::totalMissions; ++mission) {
        addCard(cards, selection, mission);
    }

    Object& footer =
        kit::row(page.stage, "Footer", Placement::bottomStrip(104), anchor::right, padding);
    selection.missionsText =
        kit::platedLabel(footer, "Chosen", {}, kit::sized({}), theme::text::hud, 500);
    selection.nextBtn =
        kit::textButton(footer, "Next",
                        {"Next", "next", kit::Tone::primary, kit::sized({400, 104}), Key::enter},
                        [&selection] { selection.NextButton(); })
            .object();
    return page.root;
}

}  // namespace content::menus

/*
 * Builds the gallery sheets that show the weapon models. `sheets` walks the table from `subjects`
 * by index, which doubles as the `Model` value, and turns each row into exhibits, through `still`
 * for a bare shape or `inHand` for a full view model. An exhibit holds a closure rather than a
 * finished model, so shapes and view models are made only when that closure is run on a root. The
 * ammunition gets a sheet of its own from plain shape functions.
 */
#include "content/models/weapons/weapon_sheets.h"

#include "content/models/weapons/ammunition.h"
#include "content/models/weapons/weapon_models.h"
#include "content/models/weapons/weapon_names.h"
#include "engine/render/mesh_renderer.h"

namespace content::weapons {

using namespace engine;

namespace {

struct Subject {
    const char* name;
    std::vector<std::string> clips;
};

/// In the order of `Model`.
std::array<Subject, modelCount> subjects() {
    // The number of rows is checked at compile time, since an array of another length does not
    // convert to the return type. Their order is not: two swapped rows would show each model under
    // the other's name and clips.
    return std::to_array<Subject>({{"Pistol", {clip::reload}},
                                   {"Assault rifle", {clip::reload}},
                                   {"Sniper rifle", {clip::cycle, clip::reload}},
                                   {"Slugger", {clip::reload}},
                                   {"Rocket launcher", {clip::reload}},
                                   {"Shotgun", {clip::loadShell}},
                                   {"Revolver", {clip::open, clip::loadChamber[0]}},
                                   {"Twin pistols", {clip::reload}},
                                   {"Remote bomb", {clip::place}},
                                   {"Machine gun", {clip::reload}},
                                   {"Minigun", {clip::reload}},
                                   {"Blaster", {clip::reload}},
                                   {"Thumper", {clip::reload}},
                                   {"Pulser", {clip::reload}},
                                   {"Crossbow", {clip::reload}},
                                   {"Bow", {clip::draw, clip::reload}},
                                   {"Flamethrower", {clip::reload}},
                                   {"Molotov", {clip::fire}},
                                   {"Shield", {clip::guard, clip::reload}},
                                   {"Knife", {clip::strikes[0], clip::reversedStrikes[0]}},
                                   {"Baseball bat", {clip::strikes[0]}},
                                   {"Flashlight", {clip::strikes[0]}},
                                   {"Chainsaw", {clip::ready}},
                                   {"Grenade hand", {clip::throwGrenade}},
                                   {"Melee hand", {clip::strikes[0], clip::strikes[1]}}});
}

Exhibit still(std::string name, std::function<Shape()> shape, GalleryView view) {
    // `shape` is captured by copy because `build` outlives this call.
    const auto build = [shape](Object& root) {
        root.add<MeshRenderer>(shape().mesh(), Material{.gloss = gloss});
    };
    return {{std::move(name), build}, {}, view};
}

Exhibit inHand(const Subject& subject, Model model, bool aimed) {
    const auto build = [model, aimed](Object& root) {
        const ViewModel made = addViewModel(root, model);
        // `addViewModel` leaves the root at the hip, so only the aimed exhibit moves it. The field
        // of view chosen below has to match the same pose.
        if (aimed) root.setLocalPosition(made.poses.aim);
    };
    return {.model = {subject.name, build},
            .view = GalleryView::firstPerson,
            .fieldOfView = aimed ? aimedFieldOfView : hipFieldOfView};
}

GallerySheet ammunitionSheet() {
    const std::pair<const char*, Shape (*)()> all[]{
        {"Rifle case", rifleCase}, {"Shell", shotgunShell}, {"Slug", slug},     {"Rocket", rocket},
        {"Arrow", arrow},          {"Grenade", grenade},    {"Bottle", bottle}, {"Bomb", bomb}};
    GallerySheet sheet{"ammunition"};
    for (const auto& [name, shape] : all) {
        sheet.exhibits.push_back(still(name, shape, GalleryView::side));
    }
    return sheet;
}

}  // namespace

std::vector<GallerySheet> sheets() {
    GallerySheet views{"weapons"}, clips{"weapon-clips"};
    int id = 0;
    for (const Subject& subject : subjects()) {
        const Model model{id++};
        // `id` is already one past the model here, so `<=` lets in the chainsaw (22, with `id` at
        // 23) and stops the grenade hand (23, with `id` at 24). The two hands get an exhibit of
        // their clips alone.
        if (id <= weaponCount) {
            const auto bare = [model] { return bareWeapon(model).shape; };
            views.exhibits.push_back(still(subject.name, bare, GalleryView::side));
            views.exhibits.push_back(inHand(subject, model, false));
            views.exhibits.push_back(inHand(subject, model, true));
        }
        clips.exhibits.push_back(inHand(subject, model, false));
        clips.exhibits.back().clips = subject.clips;
    }
    return {views, clips, ammunitionSheet()};
}

}  // namespace content::weapons

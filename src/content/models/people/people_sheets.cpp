/*
 * Lists the people for the gallery, once standing as they are and once with chosen clips to show.
 * Both sheets go through `exhibit`, which pairs a name with a function that builds the person
 * under a given root.
 */
#include "content/gallery.h"
#include "content/models/people/person.h"
#include "content/models/people/soldier_clips.h"
#include "content/models/people/wardrobe.h"
#include "engine/anim/clip_player.h"
#include "engine/scene/object.h"

namespace content {

using namespace engine;

namespace {

Exhibit exhibit(std::string name, Person person, std::vector<std::string> clips = {}) {
    // Runs later, when `exhibit` has returned, so it holds the person by value.
    const auto build = [person](Object& root) {
        addPersonModel(root, person);
        auto& player = root.add<ClipPlayer>();
        player.playAutomatically = true;
        // The player gets the whole set for the person's drill; `clips` only names those to show,
        // and has to use the names found in that set.
        for (const ClipPtr& clip : soldierClips(human::outfitOf(person).drill))
            player.addClip(clip);
    };
    return {{std::move(name), build}, std::move(clips)};
}

}  // namespace

GallerySheet peopleSheet() {
    return {"people",
            {exhibit("Rifleman", Person::rifleman), exhibit("Heavy", Person::heavy),
             exhibit("Marksman", Person::marksman), exhibit("Rocketeer", Person::rocketeer),
             exhibit("Grenadier", Person::grenadier), exhibit("Friendly", Person::friendly),
             exhibit("Poacher", Person::poacher), exhibit("Colonel", Person::colonel)}};
}

GallerySheet peopleClipsSheet() {
    return {"people-clips",
            {exhibit("Rifleman", Person::rifleman,
                     {"Walk", "Run", "Fire", "Hide", "Reload", "Strike", "Roll", "Die1", "Die2"}),
             exhibit("Rocketeer", Person::rocketeer, {"Run", "Fire", "Hide"}),
             exhibit("Grenadier", Person::grenadier, {"Fire"})}};
}

}  // namespace content

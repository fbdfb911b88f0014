/*
 * Records where a panel's widgets stand and writes those positions back on request; before the
 * first note, restoring moves nothing.
 */
#include "game/hud/starting_places.h"

#include "engine/ui/widget.h"

namespace game {

using namespace engine;

void StartingPlaces::note(std::initializer_list<Ref<Widget>> parts) {
    places_.clear();
    for (const Ref<Widget>& part : parts) {
        if (part) places_.emplace_back(part, part->anchoredPosition());
    }
}

void StartingPlaces::restore() const {
    for (const auto& [part, place] : places_) {
        if (part) part->setAnchoredPosition(place);
    }
}

}  // namespace game

#pragma once

#include <string>

#include "engine/physics/contact.h"
#include "engine/scene/component.h"

namespace game {

/// A trigger that raises a message in the HUD's banner, the first time that the player enters it.
class PopUpPoints : public engine::Component, public engine::ContactListener {
public:
    bool isCrossed = false;
    std::string msg;            ///< Empty for the banner's standard praise.
    bool isEventBased = false;  ///< The message stops the game until its button is pressed.
    int id = 0;                 ///< The rig, 1 to 3, that the button then switches to.

    PopUpPoints() { handle("EventreceiverCB", &PopUpPoints::EventreceiverCB); }

    void EventreceiverCB();

    void onTriggerEnter(engine::Collider& other) override;
};

}  // namespace game

/*
 * Fills a bar from a request, slides it in, and slides it out again on a timer or a button.
 * `setBase` has to come before the object is activated, because `onEnable` reads the stay time
 * from the stored request.
 */
#include "game/hud/pop_up_base_ui.h"

#include "engine/anim/tweener.h"
#include "engine/ui/label.h"

namespace game {

using namespace engine;

namespace {

constexpr float slideOutTime = 1;  // Seconds.

void fill(Label& label, const Phrase& text) {
    label.setText(text);
    label.object().setActive(!text.key.empty());
}

}  // namespace

void PopUpBaseUI::setBase(PopUpBase refBase) {
    fill(*title, refBase.title);
    fill(*description, refBase.description);
    if (cancelBtn) cancelBtn->setActive(refBase.isCancelBtn);
    // Moved last, since the lines above still read it.
    refPopUpBase = std::move(refBase);
}

void PopUpBaseUI::ButtonAction(std::string_view btn) {
    if (refPopUpBase && refPopUpBase->callback) refPopUpBase->callback(btn);
    if (btn == "Ok" || btn == "Cancel") disableSelf();
}

void PopUpBaseUI::disableSelf() {
    if (tween) tween->playReverse();
    // The object stays active for a second so that the reversed tween can be seen; `onDisable`
    // then drops the request.
    callAfter("Disable", slideOutTime, &PopUpBaseUI::Disable);
}

void PopUpBaseUI::onEnable() {
    if (tween) tween->playForward();
    if (refPopUpBase && refPopUpBase->screenStayTime > 0) {
        callAfter("disableSelf", refPopUpBase->screenStayTime, &PopUpBaseUI::disableSelf);
    }
}

void PopUpBaseUI::onDisable() {
    cancelCalls();  // A timer left over would close the next request early.
    refPopUpBase.reset();
    title->setText({});
    description->setText({});
}

}  // namespace game

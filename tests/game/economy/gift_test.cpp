/*
 * Plays a level until its gift appears, takes it by its button, and follows the pause and the
 * medical pack until the window is closed.
 */
#include "engine/ui/control.h"
#include "engine/ui/label.h"
#include "game/economy/gift_ui_controller.h"
#include "game/economy/store_manager.h"
#include "support/level_test.h"

using namespace engine;
using namespace game;

namespace {

using Gifts = LevelTest;

TEST_F(Gifts, ALevelOffersOneWhichPausesPlayUntilItIsAcknowledged) {
    playLevel();
    EXPECT_FALSE(isShown("Gift"));
    runSeconds(45);
    ASSERT_TRUE(isShown("Gift"));

    const int before = hub().storeManager->GetMediPackCount();
    scene().findByName("Gift")->require<Button>().clicked();
    EXPECT_EQ(gameTime().scale(), 0);
    hud().GiftUI->OkPressed();
    EXPECT_EQ(gameTime().scale(), 1);
    EXPECT_EQ(hud().mediPackCount->text(), std::to_string(before + 1));
    EXPECT_FALSE(isShown("Gift"));

    // Asking for the gift by video adds no pack at once, so the count stays where it was.
    hud().GiveGiftVideo(Gift::mediPack);
    EXPECT_EQ(hub().storeManager->GetMediPackCount(), before + 1);
}

}  // namespace

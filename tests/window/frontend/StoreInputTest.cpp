/*
 * Drives the store's confirmation sheet with raw window events and checks both what the player's
 * clicks do to it and what the game gets to see. Events go through the router, which is shared
 * with the world's input feed; a sample then turns the feed into the state a game frame would
 * read. A purchase opens the sheet, clicks move it from step to step, and the purchase callback
 * records the outcome as text. Frames must run before a payment's end can be checked.
 */
#include <gtest/gtest.h>

#include <SDL_events.h>

#include <string>
#include <vector>

#include "ReferenceScreen.h"
#include "SdlEvents.h"
#include "app/headless/PadRouter.h"
#include "app/render/StoreSheetLayout.h"
#include "app/window/InputRouter.h"
#include "app/window/UiPointer.h"
#include "sdk/core/ServicePump.h"
#include "sdk/core/ServiceThread.h"
#include "sdk/store/Store.h"
#include "support/engine/WorldFixture.h"

namespace {

using engine::Vector2;
using sdk::store::ConfirmationOnScreen;
using sdk::store::Store;


// The store's sheet over the shipped settings, answered by the player at the window.
class StoreInputTest : public WorldFixture {
protected:
    StoreInputTest() { sdk::ServicePump::EnsureRunning(); }

    // The callback captures the fixture and may run frames later. Any status other than Completed
    // is recorded as "not completed".
    void Buy() {
        Store::Purchase("coins_small", [this](const sdk::store::PurchaseResult& result) {
            answers_.push_back(result.status == sdk::store::PurchaseStatus::Completed ? "completed" : "not completed");
        });
    }
    void Send(SDL_Event event) { router_.Handle(event, {1, 1}, kScreen); }
    // A click in the middle of `rect` (pixels, origin bottom left), in window points from the top.
    void ClickOn(engine::Rect rect) {
        const int x = static_cast<int>(rect.x + rect.width / 2);
        // The rectangle's y counts up and the event's counts down, so the middle is flipped: with
        // y 100 and height 40 on a 720 high screen, 720 - 100 - 20 = 600.
        const int y = static_cast<int>(kScreen.y - rect.y - rect.height / 2);
        Send(SdlEvents::Mouse(SDL_MOUSEBUTTONDOWN, x, y));
        Send(SdlEvents::Mouse(SDL_MOUSEBUTTONUP, x, y));
    }
    // Returns the one shared state, so a reference from an earlier call shows the new values after
    // the next call. Check each sample before taking another.
    const engine::InputState& Sample() {
        input_.Sample(world_->inputFeed());
        return input_;
    }
    // Needs an open confirmation, since the value is read without a check.
    ConfirmationOnScreen::Step Step() const { return Store::Confirmation().value().step; }

    std::vector<std::string> answers_;
    UiPointer ui_;
    // Declared after ui_ because its initializer uses it; members are built in declaration order.
    InputRouter router_{world_->inputFeed(), ui_, world_->Get<PadRouter>()};
    engine::InputState input_;
};

TEST_F(StoreInputTest, TheSheetHoldsTheGameAndItsButtonsAnswerIt) {
    Send(SdlEvents::Mouse(SDL_MOUSEBUTTONDOWN, 640, 300));
    Send(SdlEvents::Key(SDL_KEYDOWN, SDLK_r));
    ASSERT_TRUE(Sample().pointerHeld);
    Buy();
    // The press and the R key went down before the purchase, so the game holds both. This call
    // must make the next sample let them go.
    router_.HoldWhileAdShows();
    const engine::InputState& letGo = Sample();
    EXPECT_TRUE(letGo.pointerReleased);
    EXPECT_FALSE(letGo.keysHeld.contains("R"));

    Send(SdlEvents::Mouse(SDL_MOUSEBUTTONUP, 640, 300));
    Send(SdlEvents::Mouse(SDL_MOUSEBUTTONDOWN, 100, 100));  // off the card
    Send(SdlEvents::Mouse(SDL_MOUSEBUTTONUP, 100, 100));
    Send(SdlEvents::Key(SDL_KEYDOWN, SDLK_ESCAPE));
    const engine::InputState& held = Sample();
    EXPECT_FALSE(held.pointerPressed);
    EXPECT_FALSE(held.keysPressed.contains("Escape"));
    EXPECT_EQ(Step(), ConfirmationOnScreen::Step::Confirm);

    ClickOn(StoreSheetLayout::ConfirmButton(kScreen));
    EXPECT_EQ(Step(), ConfirmationOnScreen::Step::Paying);
    // The click only starts the payment; these frames let it finish, close the sheet and deliver
    // the answer.
    Frames(40);
    EXPECT_FALSE(Store::Confirmation());
    EXPECT_EQ(answers_, std::vector<std::string>{"completed"});
}

TEST_F(StoreInputTest, CancelClosesTheSheetAndOkClosesAFailureNotice) {
    Buy();
    ClickOn(StoreSheetLayout::CancelButton(kScreen));
    Frames(1);
    EXPECT_FALSE(Store::Confirmation());
    EXPECT_EQ(answers_, std::vector<std::string>{"not completed"});

    // Set before buying, so that this payment ends in the notice, which stays up until it is
    // dismissed.
    Store::SetOutcome(sdk::store::Outcome::Fail);
    Buy();
    Frames(40);
    ASSERT_EQ(Step(), ConfirmationOnScreen::Step::Failed);
    ClickOn(StoreSheetLayout::ConfirmButton(kScreen));  // the buy button is gone from the notice
    EXPECT_TRUE(Store::Confirmation());
    ClickOn(StoreSheetLayout::DismissButton(kScreen));
    EXPECT_FALSE(Store::Confirmation());
}

}  // namespace

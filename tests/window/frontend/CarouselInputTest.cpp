#include <gtest/gtest.h>

#include "SdlEvents.h"
#include "uifw/layout/UiLayout.h"
#include "app/headless/PadRouter.h"
#include "app/window/InputRouter.h"
#include "app/window/UiPointer.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "game/ui/SwipeMenu.h"
#include "support/game/GameWorldFixture.h"
#include "uifw/widgets/Scrollbar.h"

namespace {

// The home page's mode carousel on the real menu, dragged with the mouse through the window's
// input: the UI takes the drag, and the carousel still pages.
class CarouselInputTest : public GameWorldFixture {
protected:
    void SetUp() override {
        Load("Main Menu");
        Frames(2);
        // A fresh profile opens a tutorial card first; Escape puts it away.
        Key(SDL_KEYDOWN);
        Frames(1);
        Key(SDL_KEYUP);
        Frames(30);
        carousel = At("Main Menu/Canvas/Home/Modes/Content").GetComponent<UiCtrl::SwipeMenu>();
        bar = At("Main Menu/Canvas/Home/ModesBar").GetComponent<uifw::Scrollbar>();
        ASSERT_TRUE(carousel && bar);
    }

    void Key(Uint32 type) { router.Handle(SdlEvents::Key(type, SDLK_ESCAPE), {1, 1}, world_->screenSize); }
    // At pixels from the bottom left, as the router hands them on.
    void Mouse(Uint32 type, engine::Vector2 at) {
        const int x = static_cast<int>(at.x), yFromTop = static_cast<int>(world_->screenSize.y - at.y);
        router.Handle(SdlEvents::Mouse(type, x, yFromTop), {1, 1}, world_->screenSize);
    }
    engine::Vector2 CentreOf(const std::string& path) {
        for (const uifw::UiElement& element : uifw::UiLayout::Collect(world_->screenSize))
            if (element.object->Path() == path) return {element.rect.x + element.rect.width / 2, element.rect.y + element.rect.height / 2};
        ADD_FAILURE() << path << " is not on the screen";
        return {};
    }

    UiPointer ui;
    InputRouter router{world_->inputFeed(), ui, world_->Get<PadRouter>()};
    UiCtrl::SwipeMenu* carousel = nullptr;
    uifw::Scrollbar* bar = nullptr;
};

TEST_F(CarouselInputTest, ADragThatTheUiTakesIsRecordedAndLetGoTheBarEasesToTheNearestCard) {
    engine::Vector2 at = CentreOf("Main Menu/Canvas/Home/Modes");
    Mouse(SDL_MOUSEBUTTONDOWN, at);
    Frames(1);
    for (int step = 0; step < 10; ++step) {
        at.x -= 30;  // toward the later cards
        Mouse(SDL_MOUSEMOTION, at);
        Frames(1);
        EXPECT_FALSE(engine::Input::GetMouseButton(0)) << "the game saw a press that the UI took";
    }
    const float letGoAt = bar->value();
    EXPECT_FLOAT_EQ(carousel->scroll_pos, letGoAt) << "the carousel did not see the finger down";
    const int page = UiCtrl::SwipeMenu::PageAt(carousel->pos, letGoAt);
    ASSERT_GE(page, 1) << "the drag did not leave the first card, the bar is at " << letGoAt;
    Mouse(SDL_MOUSEBUTTONUP, at);
    Frames(120);
    EXPECT_NEAR(bar->value(), carousel->pos[static_cast<std::size_t>(page)], 1e-3f);
    EXPECT_FLOAT_EQ(carousel->scroll_pos, letGoAt) << "let go, the carousel keeps where the finger left it";
}

}  // namespace

/*
 * Checks the button's static press watchers: a successful press reports the button's name, while a
 * refused press or a removed watcher leaves the list unchanged. The fixture registers one watcher
 * per test and removes it at the end.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UiWorldFixture.h"
#include "engine/core/GameObject.h"
#include "uifw/widgets/Button.h"

namespace {

// A press watcher hears the presses that go through, before the button's own operations, and
// nothing once it is removed.
class ButtonPressWatcherTest : public UiWorldFixture {
protected:
    ButtonPressWatcherTest() {
        button_ = engine::GameObject::Create("Go")->AddComponent<uifw::Button>();
        watcher_ = uifw::Button::AddPressWatcher([this](const uifw::Button& pressed) { heard_.push_back(pressed.gameObject().name()); });
    }
    // The watcher captures this and is registered statically, so it must not outlive the fixture.
    ~ButtonPressWatcherTest() override { uifw::Button::RemovePressWatcher(watcher_); }

    uifw::Button* button_ = nullptr;
    int watcher_ = 0;
    std::vector<std::string> heard_;
};

TEST_F(ButtonPressWatcherTest, HearsThePressesThatGoThroughOnly) {
    EXPECT_TRUE(button_->Press());
    EXPECT_EQ(heard_, std::vector<std::string>{"Go"});
    button_->interactable = false;
    EXPECT_FALSE(button_->Press());
    button_->interactable = true;
    // Interactable is restored first, so the inactive object alone accounts for this refusal.
    button_->gameObject().SetActive(false);
    EXPECT_FALSE(button_->Press());
    EXPECT_EQ(heard_.size(), 1u);
}

TEST_F(ButtonPressWatcherTest, ARemovedWatcherHearsNothing) {
    // The fixture's destructor removes the same id again, so a second removal has to be harmless.
    uifw::Button::RemovePressWatcher(watcher_);
    button_->Press();
    EXPECT_TRUE(heard_.empty());
}

}  // namespace

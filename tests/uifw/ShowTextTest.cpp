/*
 * Checks that ShowText sets the words of a Text given by handle or by pointer, and does nothing
 * when either leads to no Text.
 */
#include <gtest/gtest.h>

#include "UiWorldFixture.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "uifw/widgets/ShowText.h"

namespace {

class ShowTextTest : public UiWorldFixture {
protected:
    ShowTextTest() : text_(engine::GameObject::Create("Label")->AddComponent<uifw::Text>()) {}
    engine::Handle<uifw::Text> text_;
};

TEST_F(ShowTextTest, PutsTheWordsOnABoundText) {
    uifw::ShowText(text_, "Rounds 3 / 5");
    EXPECT_EQ(text_->text, "Rounds 3 / 5");
    uifw::ShowText(text_.Get(), "");
    EXPECT_EQ(text_->text, "");
}

TEST_F(ShowTextTest, AnUnboundOrDestroyedTextTakesNothingAndNothingFails) {
    uifw::ShowText(engine::Handle<uifw::Text>{}, "words");
    uifw::ShowText(static_cast<uifw::Text*>(nullptr), "words");
    // Destroys the label at once, so the handle already tests false on the next line.
    engine::World::Current().DestroyImmediate(text_->gameObject());
    ASSERT_FALSE(text_);
    uifw::ShowText(text_, "words");
}

}  // namespace

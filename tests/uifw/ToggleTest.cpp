/*
 * Checks that a toggle shows its graphic while on and calls its binding once for each change, and
 * that it refuses a flip when it cannot be used. A counter on the toggle's own object is bound by
 * name, and a child object serves as the graphic.
 */
#include <gtest/gtest.h>

#include <string_view>

#include "engine/content/ComponentType.h"
#include "UiWorldFixture.h"
#include "uifw/widgets/Toggle.h"

namespace {

// Counts the calls a toggle's binding makes.
class FlipCounter : public engine::Component {
public:
    static constexpr std::string_view kTypeName = "FlipCounter";
    static void Describe(engine::FieldSet<FlipCounter>& fields) { fields.Method("Count", &FlipCounter::Count); }
    void Count() { ++calls; }
    int calls = 0;
};

class ToggleTest : public UiWorldFixture {
protected:
    ToggleTest() {
        // Registered before a flip can run the binding, which gives the type and its method only
        // as text.
        engine::TypeRegistry::Register<FlipCounter>();
        engine::GameObject* object = engine::GameObject::Create("Sound");
        check_ = engine::GameObject::Create("Check");
        check_->transform().SetParent(&object->transform(), false);
        counter_ = object->AddComponent<FlipCounter>();
        toggle_ = object->AddComponent<uifw::Toggle>();
        toggle_->graphic = check_;
        toggle_->onValueChanged = {{object, "FlipCounter", "Count"}};
    }

    engine::GameObject* check_ = nullptr;
    FlipCounter* counter_ = nullptr;
    uifw::Toggle* toggle_ = nullptr;
};

TEST_F(ToggleTest, FlippingShowsTheGraphicWhileOnAndTellsTheBindingsOfEachChange) {
    ASSERT_TRUE(toggle_->Flip());
    EXPECT_TRUE(toggle_->isOn());
    EXPECT_TRUE(check_->activeSelf());
    ASSERT_TRUE(toggle_->Flip());
    EXPECT_FALSE(toggle_->isOn());
    EXPECT_FALSE(check_->activeSelf());
    toggle_->SetIsOn(false);  // no change: no call
    EXPECT_EQ(counter_->calls, 2);
}

TEST_F(ToggleTest, AToggleThatCannotBeUsedIgnoresAFlip) {
    toggle_->interactable = false;
    EXPECT_FALSE(toggle_->Flip());
    // Made usable again first, so that the disabled component alone refuses the second flip.
    toggle_->interactable = true;
    toggle_->SetEnabled(false);
    EXPECT_FALSE(toggle_->Flip());
    EXPECT_FALSE(toggle_->isOn());
    EXPECT_EQ(counter_->calls, 0);
}

TEST_F(ToggleTest, AScriptSettingIsOnGoesThroughTheToggle) {
    // The field is found by name and written through its setter; the graphic and the counter then
    // show that the write had the same effects as a flip.
    const auto* field = engine::TypeRegistry::Find("Toggle")->FindField("isOn");
    ASSERT_NE(field, nullptr);
    ASSERT_EQ(field->set(*toggle_, true), "");
    EXPECT_TRUE(toggle_->isOn());
    EXPECT_TRUE(check_->activeSelf());
    EXPECT_EQ(counter_->calls, 1);
}

}  // namespace

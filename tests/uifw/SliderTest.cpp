/*
 * Checks how a slider clamps its value and calls its bindings. A counting component sits on the
 * slider's own object and is bound by type and method name, so a change of the value shows up as
 * one more call. The limits are 1 and 3 unless a test changes them, and the trace recorder keeps
 * what is logged for a test to search.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string_view>

#include "engine/content/ComponentType.h"
#include "engine/core/World.h"
#include "engine/system/Log.h"
#include "engine/system/TraceRecorder.h"
#include "uifw/UiTypes.h"
#include "uifw/widgets/Slider.h"

namespace {

// Counts the calls a slider's binding makes.
class ChangeCounter : public engine::Component {
public:
    static constexpr std::string_view kTypeName = "ChangeCounter";
    // Bindings give the method as text, so it must be described here under the name they use.
    static void Describe(engine::FieldSet<ChangeCounter>& fields) { fields.Method("Count", &ChangeCounter::Count); }
    void Count() { ++calls; }
    int calls = 0;
};

class SliderTest : public ::testing::Test {
protected:
    SliderTest() {
        engine::Log::SetEchoToStderr(false);
        uifw::RegisterUiTypes();
        engine::TypeRegistry::Register<ChangeCounter>();
        engine::GameObject* object = engine::GameObject::Create("Slider");
        counter_ = object->AddComponent<ChangeCounter>();
        slider_ = object->AddComponent<uifw::Slider>();
        slider_->minValue = 1;
        slider_->maxValue = 3;
        slider_->onValueChanged = {{object, "ChangeCounter", "Count"}};
    }

    // Declared before the world, so it is built first and outlives it.
    engine::TraceRecorder traces_;
    engine::World world_;
    ChangeCounter* counter_ = nullptr;
    uifw::Slider* slider_ = nullptr;
};

TEST_F(SliderTest, AValueIsClampedToTheLimits) {
    const std::pair<float, float> cases[] = {
        {2.5f, 2.5f}, {0, 1}, {7, 3}, {3, 3}, {std::numeric_limits<float>::quiet_NaN(), 1},
        {std::numeric_limits<float>::infinity(), 3},
    };
    for (const auto& [given, kept] : cases) {
        slider_->SetValue(given);
        EXPECT_EQ(slider_->value(), kept) << given;
    }
}

TEST_F(SliderTest, TheBindingsRunOnceForEachChangeOfTheValue) {
    slider_->SetValue(2);
    EXPECT_EQ(counter_->calls, 1);
    slider_->SetValue(2);
    slider_->SetValue(5);  // clamped to 3: a change
    slider_->SetValue(4);  // clamped to 3 again: none
    EXPECT_EQ(counter_->calls, 2);
}

TEST_F(SliderTest, InvertedLimitsSettleOnTheLowerOne) {
    slider_->minValue = 4;
    slider_->maxValue = 2;
    // minValue wins though it is the larger number: 3 becomes 4, not 2.
    slider_->SetValue(3);
    EXPECT_EQ(slider_->value(), 4);
}

TEST_F(SliderTest, ABindingThatNothingAnswersIsLoggedAndTheOthersStillRun) {
    // The good binding ends up between two that cannot be answered, so a failure on either side
    // must not stop it.
    slider_->onValueChanged.insert(slider_->onValueChanged.begin(), {nullptr, "ChangeCounter", "Count"});
    slider_->onValueChanged.push_back({&counter_->gameObject(), "ChangeCounter", "Missing"});
    slider_->SetValue(2);
    EXPECT_EQ(counter_->calls, 1);
    EXPECT_TRUE(traces_.Contains("log", "slider \"Slider\": nothing answers ChangeCounter.Missing"));
}

}  // namespace

/*
 * Loads one scene both in the test's world and in the window, then looks in the picture for the
 * colours that the world's renderers hold. The picture is cut into five equal upright strips, and
 * child i of the targets is looked for in strip i, so the order of the children must be their
 * order from left to right.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "UiScreenshotTest.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/SpriteRenderer.h"

namespace {

// The five kinds of campaign target side by side: each is drawn in its own place, with every
// one of its scoring zones in sight.
class TargetKindsScreenshotTest : public UiScreenshotTest {
protected:
    void SetUp() override { OpenScene("Target Kinds"); }

    static Pixel ColourOf(const engine::Color& c) {
        // Clamping first keeps a component outside 0..1 from wrapping round in the byte; 0.5 gives
        // 127.5, rounded to 128.
        const auto byte = [](float v) { return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255)); };
        return {byte(c.r), byte(c.g), byte(c.b), 255};
    }
};

TEST_F(TargetKindsScreenshotTest, EachKindShowsItsZonesInItsOwnPlace) {
    constexpr int kWidth = 1280, kHeight = 720;
    std::string output;
    const auto shot = window.Take({.script = "load \"Target Kinds\"\n", .frames = 10, .width = kWidth, .height = kHeight},
                                  output);
    ASSERT_TRUE(shot) << output;
    const engine::Transform& kinds = At("Target Kinds/Targets").transform();
    ASSERT_EQ(kinds.childCount(), 5u);
    const float strip = static_cast<float>(kWidth) / 5;
    for (std::size_t i = 0; i < kinds.childCount(); ++i) {
        const engine::GameObject& kind = kinds.GetChild(i)->gameObject();
        const engine::Transform* zones = kind.transform().Find("Body/Rings");
        ASSERT_NE(zones, nullptr) << kind.name();
        // A strip is 1280 / 5 = 256 pixels wide, so child 2 owns x from 512 to 768, over the full
        // height.
        const engine::Rect own{strip * static_cast<float>(i), 0, strip, static_cast<float>(kHeight)};
        for (std::size_t z = 0; z < zones->childCount(); ++z) {
            const auto* zone = zones->GetChild(z)->gameObject().GetComponent<engine::SpriteRenderer>();
            ASSERT_NE(zone, nullptr) << kind.name();
            EXPECT_GT(PixelsLike(*shot, ColourOf(zone->color), own), 40)
                << kind.name() << " zone " << zones->GetChild(z)->gameObject().name() << " is not in sight";
        }
    }
}

}  // namespace

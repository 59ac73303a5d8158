#pragma once

#include <string_view>

#include "engine/content/FieldSet.h"
#include "engine/core/Component.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/routines/Routine.h"

// A bullet-hole mark: blinks red and white three times when it appears, then stays white (with
// reduced motion on it stays red for that time instead of blinking).
class BulletTrace : public engine::Component {
public:
    static constexpr std::string_view kTypeName = "BulletTrace";
    static constexpr int kBlinks = 3;
    static constexpr float kBlinkHalfSeconds = 0.3f;
    static void Describe(engine::FieldSet<BulletTrace>& fields);

    engine::Handle<engine::SpriteRenderer> image;

protected:
    void Start() override;

private:
    engine::Routine Blink();
};

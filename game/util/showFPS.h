#pragma once

#include <string_view>

#include "engine/content/FieldSet.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "uifw/widgets/Text.h"

// A frame-rate read-out: shows 1 / the last frame's length every frame.
class showFPS : public engine::Component {
public:
    static constexpr std::string_view kTypeName = "showFPS";
    static void Describe(engine::FieldSet<showFPS>& fields) { fields.Field("a", &showFPS::a); }

    engine::Handle<uifw::Text> a;

protected:
    void Update() override;
};

#pragma once

#include <string_view>

#include "engine/content/FieldSet.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/render/Camera.h"

namespace uifw {

// A window in the UI onto the world: the element's rectangle shows what `camera` sees, drawn
// in the element's place among the UI, so what lies above it in the UI (a popup) covers it.
// Tag the camera "ModelViewCam", so the screen does not draw it by itself as well.
class ModelView : public engine::Component {
public:
    static constexpr std::string_view kTypeName = "ModelView";
    static void Describe(engine::FieldSet<ModelView>& fields) { fields.Field("camera", &ModelView::camera); }

    engine::Handle<engine::Camera> camera;
};

}  // namespace uifw

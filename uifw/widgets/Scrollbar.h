#pragma once

#include <string_view>
#include <vector>

#include "engine/content/FieldSet.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "uifw/widgets/ButtonBinding.h"

namespace uifw {

// A scroll bar: a handle of `size` (a fraction of the track) at `value` (0 at the left or the
// top, 1 at the right or the bottom). Dragging moves the handle with the pointer; a change of
// the value calls the operations bound in content, in order.
class Scrollbar : public engine::Component {
public:
    static constexpr std::string_view kTypeName = "Scrollbar";
    static void Describe(engine::FieldSet<Scrollbar>& fields) {
        fields.Property("value", &Scrollbar::value_, &Scrollbar::SetValue)
            .Property("size", &Scrollbar::size_, &Scrollbar::SetSize)
            .Field("vertical", &Scrollbar::vertical)
            .Field("interactable", &Scrollbar::interactable)
            .Field("onValueChanged", &Scrollbar::onValueChanged);
    }

    // State
    float value() const { return value_; }
    void SetValue(float value);  // clamped to [0, 1], not a number reads as 0; bindings on a change
    float size() const { return size_; }
    void SetSize(float size);  // clamped to [0, 1], not a number reads as 1

    // Geometry, in the pixels of the bar's rectangle `track`
    engine::Rect HandleRect(engine::Rect track) const;
    // The value that puts the handle's centre at `point`, as near as the track allows.
    float ValueAt(engine::Rect track, engine::Vector2 point) const;

    bool vertical = false;
    bool interactable = true;
    std::vector<ButtonBinding> onValueChanged;

private:
    float value_ = 0;
    float size_ = 0.2f;
};

}  // namespace uifw

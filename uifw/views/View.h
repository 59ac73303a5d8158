#pragma once

#include <string_view>

#include "engine/content/FieldSet.h"
#include "engine/core/Component.h"
#include "uifw/ShowHideTransition.h"

namespace uifw {

// A named page of a menu (the object's name is the page's). Hidden, its object is inactive, so
// nothing of it is drawn or pressed; showing and hiding are animated on unscaled time.
class View : public engine::Component {
public:
    static constexpr std::string_view kTypeName = "View";
    static void Describe(engine::FieldSet<View>& fields) {
        fields.Field("transition", &View::transition).Method("Show", &View::Show).Method("Hide", &View::Hide);
    }

    // Showing activates the object and fades it in; hiding fades it out, then deactivates it.
    void Show();
    void Hide();
    // Shown or on its way in.
    bool isVisible() const;
    // Opacity for drawing, 0 to 1.
    float alpha() const { return transitionState_.alpha(transition); }

    ShowHideStyle transition;

protected:
    void Update() override;

private:
    void ApplyLook();

    ShowHideTransition transitionState_;
    bool hiding_ = false;
};

}  // namespace uifw

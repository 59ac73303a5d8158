#pragma once

#include <string_view>

#include "engine/content/FieldSet.h"
#include "engine/core/Component.h"

// The Settings popup's "Accessibility" button: opens the popup of that name over Settings.
class AccessibilityButton : public engine::Component {
public:
    static constexpr std::string_view kTypeName = "AccessibilityButton";
    static void Describe(engine::FieldSet<AccessibilityButton>& fields) {
        fields.Method("Open", &AccessibilityButton::Open);
    }
    static constexpr const char* kPopupName = "Accessibility";

    void Open();
};

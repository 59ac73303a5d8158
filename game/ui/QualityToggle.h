#pragma once

#include <string_view>

#include "engine/content/FieldSet.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "uifw/widgets/Text.h"
#include "uifw/widgets/Toggle.h"

// The Settings popup's quality row: the toggle on is "High", off is "Low"; its label says which
// ("Quality High"). A change is kept in the profile at once and the next frame draws by it.
class QualityToggle : public engine::Component {
public:
    static constexpr std::string_view kTypeName = "QualityToggle";
    static void Describe(engine::FieldSet<QualityToggle>& fields) {
        fields.Field("toggle", &QualityToggle::toggle).Field("label", &QualityToggle::label).Method("Take", &QualityToggle::Take);
    }

    // Bound to the toggle's change.
    void Take();

    engine::Handle<uifw::Toggle> toggle;
    engine::Handle<uifw::Text> label;

protected:
    void OnEnable() override;

private:
    void ShowLabel();

    bool showingStored_ = false;  // the toggle's own change call writes nothing back meanwhile
};

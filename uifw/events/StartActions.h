#pragma once

#include <string_view>
#include <vector>

#include "engine/content/FieldSet.h"
#include "engine/core/Component.h"
#include "uifw/widgets/ButtonBinding.h"

namespace uifw {

// Operations a screen runs once when it first becomes active, bound in content as a button's
// press is (the main menu reports its first load this way).
class StartActions : public engine::Component {
public:
    static constexpr std::string_view kTypeName = "StartActions";
    static void Describe(engine::FieldSet<StartActions>& fields) { fields.Field("onStart", &StartActions::onStart); }

    std::vector<ButtonBinding> onStart;

protected:
    void Start() override;
};

}  // namespace uifw

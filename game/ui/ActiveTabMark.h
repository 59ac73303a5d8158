#pragma once

#include <string_view>
#include <vector>

#include "engine/content/FieldSet.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"

namespace UiCtrl {

// On a row of tabs: the mark of the tab whose page is open (on, and for a view not fading out)
// shows, the others' do not. `marks[i]` is the mark of the tab of `pages[i]`.
class ActiveTabMark : public engine::Component {
public:
    static constexpr std::string_view kTypeName = "ActiveTabMark";
    static void Describe(engine::FieldSet<ActiveTabMark>& fields) {
        fields.Field("pages", &ActiveTabMark::pages).Field("marks", &ActiveTabMark::marks);
    }

    std::vector<engine::Handle<engine::GameObject>> pages;
    std::vector<engine::Handle<engine::GameObject>> marks;

protected:
    void Update() override;
};

}  // namespace UiCtrl

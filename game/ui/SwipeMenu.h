#pragma once

#include <string_view>
#include <vector>

#include "engine/content/FieldSet.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class GameObject;
}

namespace UiCtrl {

// Turns a horizontal scroll list into a paged carousel: on release the bar eases to the page
// nearest to where the finger left it, and the centred page grows while the others shrink.
// Sits on the list's content object, whose children are the pages. The finger is down while the
// game's pointer or a touch is held, or while the list is dragged.
class SwipeMenu : public engine::Component {
public:
    static constexpr std::string_view kTypeName = "SwipeMenu";
    static void Describe(engine::FieldSet<SwipeMenu>& fields) {
        fields.Field("scrollbar", &SwipeMenu::scrollbar)
            .Field("scroll_pos", &SwipeMenu::scroll_pos)
            .Field("pos", &SwipeMenu::pos);
    }

    static constexpr float kEase = 0.1f;  // of the remaining way, per frame
    static constexpr float kCentredScale = 1.2f;
    static constexpr float kSideScale = 0.8f;

    // The page whose window holds `value`, strictly inside; none on a border or for one page.
    static int PageAt(const std::vector<float>& centres, float value);

    engine::Handle<engine::GameObject> scrollbar;  // carries the list's horizontal Scrollbar
    float scroll_pos = 0;                           // the bar's value while the finger is down
    std::vector<float> pos;                         // the bar's value at each page's centre

protected:
    void Update() override;

private:
    void RebuildCentres();
    void ScalePages(int centred);
};

}  // namespace UiCtrl

#include "game/ui/SwipeMenu.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "uifw/widgets/ScrollList.h"
#include "uifw/widgets/Scrollbar.h"

namespace UiCtrl {

namespace {

float Lerp(float from, float to, float t) { return from + (to - from) * t; }

bool PointerHeld() { return engine::Input::GetMouseButton(0) || engine::Input::touchCount() > 0; }

// Whether the scroll list whose content `pages` is, is being dragged: a drag that the UI takes
// for itself never reaches the game's pointer.
bool ListDragged(const engine::GameObject& pages) {
    for (const engine::Transform* at = pages.transform().parent(); at; at = at->parent())
        if (const auto* list = at->gameObject().GetComponent<uifw::ScrollList>(); list && list->content.Get() == &pages)
            return list->dragging();
    return false;
}

}  // namespace

void SwipeMenu::RebuildCentres() {
    const std::size_t pages = transform().childCount();
    // One page gives an infinite spacing and so no window at all, which is what makes a
    // one-page carousel stand still.
    const float spacing = 1.0f / (static_cast<float>(pages) - 1.0f);
    pos.resize(pages);
    for (std::size_t i = 0; i < pages; ++i) pos[i] = static_cast<float>(i) * spacing;
}

int SwipeMenu::PageAt(const std::vector<float>& centres, float value) {
    if (centres.size() < 2) return -1;
    const float half = (centres[1] - centres[0]) / 2;
    for (std::size_t i = 0; i < centres.size(); ++i)
        if (centres[i] - half < value && value < centres[i] + half) return static_cast<int>(i);
    return -1;
}

void SwipeMenu::Update() {
    RebuildCentres();
    uifw::Scrollbar* bar = scrollbar ? scrollbar.Get()->GetComponent<uifw::Scrollbar>() : nullptr;
    if (!bar) return;
    const bool held = PointerHeld() || ListDragged(gameObject());
    if (held) scroll_pos = bar->value();
    const int page = PageAt(pos, scroll_pos);
    if (page < 0) return;
    if (!held) bar->SetValue(Lerp(bar->value(), pos[static_cast<std::size_t>(page)], kEase));
    ScalePages(page);
}

void SwipeMenu::ScalePages(int centred) {
    for (std::size_t i = 0; i < transform().childCount(); ++i) {
        engine::Transform& child = *transform().GetChild(i);
        const float goal = static_cast<int>(i) == centred ? kCentredScale : kSideScale;
        const engine::Vector3 scale = child.localScale();
        // Written as a flat two-component scale, so depth goes to 0 as it always has.
        child.SetLocalScale({Lerp(scale.x, goal, kEase), Lerp(scale.y, goal, kEase), 0});
    }
}

}  // namespace UiCtrl

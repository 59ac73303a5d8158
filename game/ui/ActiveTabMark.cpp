#include "game/ui/ActiveTabMark.h"

#include "uifw/views/View.h"

namespace UiCtrl {
namespace {

// A page that is a view is open while it is shown or showing, not while it fades out.
bool PageIsOpen(const engine::GameObject* page) {
    if (!page || !page->activeSelf()) return false;
    const auto* view = page->GetComponent<uifw::View>();
    return !view || view->isVisible();
}

}  // namespace

void ActiveTabMark::Update() {
    for (std::size_t tab = 0; tab < marks.size(); ++tab) {
        const bool open = tab < pages.size() && PageIsOpen(pages[tab].Get());
        if (engine::GameObject* mark = marks[tab].Get(); mark && mark->activeSelf() != open) mark->SetActive(open);
    }
}

}  // namespace UiCtrl

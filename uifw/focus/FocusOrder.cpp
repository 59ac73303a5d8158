#include "uifw/focus/FocusOrder.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "uifw/layout/PointerTargets.h"
#include "uifw/widgets/Button.h"
#include "uifw/widgets/Slider.h"
#include "uifw/widgets/Toggle.h"

namespace uifw {
namespace {

engine::Vector2 CentreOf(const engine::Rect& rect) { return {rect.x + rect.width / 2, rect.y + rect.height / 2}; }

bool KeyboardCanUse(const engine::GameObject& object) {
    if (!PointerTargets::Takes(object)) return false;
    return PointerTargets::Usable<Button>(object) || PointerTargets::Usable<Toggle>(object) ||
           PointerTargets::Usable<Slider>(object);
}

// How far aside a control may lie and still count as in line, as a share of the distance along.
constexpr float kAsideWeight = 2;

}  // namespace

std::vector<const UiElement*> FocusOrder::Reachable(const std::vector<UiElement>& elements) {
    std::vector<const UiElement*> found;
    for (const UiElement& element : elements)
        if (element.kind == UiElement::Kind::Element && element.alpha > 0 && KeyboardCanUse(*element.object))
            found.push_back(&element);
    // Rows from the top: a control whose centre lies within the first one's height joins its row.
    std::stable_sort(found.begin(), found.end(), [](const UiElement* a, const UiElement* b) {
        return CentreOf(a->rect).y > CentreOf(b->rect).y;
    });
    std::vector<const UiElement*> ordered;
    for (std::size_t rowStart = 0; rowStart < found.size();) {
        const engine::Rect& first = found[rowStart]->rect;
        std::size_t rowEnd = rowStart + 1;
        while (rowEnd < found.size() && CentreOf(found[rowEnd]->rect).y > first.y) ++rowEnd;
        std::stable_sort(found.begin() + static_cast<std::ptrdiff_t>(rowStart),
                         found.begin() + static_cast<std::ptrdiff_t>(rowEnd),
                         [](const UiElement* a, const UiElement* b) { return a->rect.x < b->rect.x; });
        ordered.insert(ordered.end(), found.begin() + static_cast<std::ptrdiff_t>(rowStart),
                       found.begin() + static_cast<std::ptrdiff_t>(rowEnd));
        rowStart = rowEnd;
    }
    return ordered;
}

const UiElement* FocusOrder::Step(const std::vector<const UiElement*>& order, const engine::GameObject* from,
                                  int step) {
    if (order.empty()) return nullptr;
    const auto at = std::find_if(order.begin(), order.end(), [from](const UiElement* e) { return e->object == from; });
    if (at == order.end()) return step > 0 ? order.front() : order.back();
    const auto count = static_cast<std::ptrdiff_t>(order.size());
    const std::ptrdiff_t index = ((at - order.begin()) + step % count + count) % count;
    return order[static_cast<std::size_t>(index)];
}

const UiElement* FocusOrder::Toward(const std::vector<const UiElement*>& order, const UiElement& from,
                                    Direction direction) {
    const engine::Vector2 origin = CentreOf(from.rect);
    const engine::Vector2 way = direction == Direction::Up     ? engine::Vector2{0, 1}
                                : direction == Direction::Down ? engine::Vector2{0, -1}
                                : direction == Direction::Left ? engine::Vector2{-1, 0}
                                                               : engine::Vector2{1, 0};
    const UiElement* best = nullptr;
    float bestScore = std::numeric_limits<float>::max();
    for (const UiElement* candidate : order) {
        if (candidate->object == from.object) continue;
        const engine::Vector2 centre = CentreOf(candidate->rect);
        const float dx = centre.x - origin.x;
        const float dy = centre.y - origin.y;
        const float along = dx * way.x + dy * way.y;
        if (along <= 0.5f) continue;
        const float aside = std::abs(dx * way.y - dy * way.x);
        const float score = along + kAsideWeight * aside;
        if (score < bestScore) {
            bestScore = score;
            best = candidate;
        }
    }
    return best;
}

}  // namespace uifw

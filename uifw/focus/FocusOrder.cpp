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

engine::Vector2 FocusCentreOf(const engine::Rect& rect) { return {rect.x + rect.width / 2, rect.y + rect.height / 2}; }

bool KeyboardCanUse(const engine::GameObject& object) {
    if (!PointerTargets::Takes(object)) return false;
    return PointerTargets::Usable<Button>(object) || PointerTargets::Usable<Toggle>(object) ||
           PointerTargets::Usable<Slider>(object);
}

// How far aside a control may lie and still count as in line, as a share of the distance along.
constexpr float kAsideWeight = 2;

bool SameFocusRect(const engine::Rect& a, const engine::Rect& b) {
    return a.x == b.x && a.y == b.y && a.width == b.width && a.height == b.height;
}

// The controls of one scroll list (those clipped to the same viewport), or one control alone.
struct FocusGroup {
    engine::Rect place;
    bool clipped;
    std::vector<const UiElement*> members;
};

// Rows from the top, each from the left: a thing whose centre lies within the first one's height
// joins its row.
template <class Item, class RectOf>
void InReadingOrder(std::vector<Item>& items, RectOf rectOf) {
    std::stable_sort(items.begin(), items.end(),
                     [&](const Item& a, const Item& b) { return FocusCentreOf(rectOf(a)).y > FocusCentreOf(rectOf(b)).y; });
    for (std::size_t rowStart = 0; rowStart < items.size();) {
        const float rowBottom = rectOf(items[rowStart]).y;
        std::size_t rowEnd = rowStart + 1;
        while (rowEnd < items.size() && FocusCentreOf(rectOf(items[rowEnd])).y > rowBottom) ++rowEnd;
        std::stable_sort(items.begin() + static_cast<std::ptrdiff_t>(rowStart),
                         items.begin() + static_cast<std::ptrdiff_t>(rowEnd),
                         [&](const Item& a, const Item& b) { return rectOf(a).x < rectOf(b).x; });
        rowStart = rowEnd;
    }
}

// The nearest of `order` from `origin` that way, among those `among` accepts.
template <class Among>
const UiElement* NearestToward(const std::vector<const UiElement*>& order, const UiElement& from, engine::Vector2 way,
                               Among among) {
    const engine::Vector2 origin = FocusCentreOf(from.rect);
    const UiElement* best = nullptr;
    float bestScore = std::numeric_limits<float>::max();
    for (const UiElement* candidate : order) {
        if (candidate->object == from.object || !among(*candidate)) continue;
        const engine::Vector2 centre = FocusCentreOf(candidate->rect);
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

}  // namespace

std::vector<const UiElement*> FocusOrder::Reachable(const std::vector<UiElement>& elements) {
    // A scroll list's items are read together, where its viewport lies: those scrolled out of
    // view are still the list's, not the screen's below it.
    std::vector<FocusGroup> groups;
    for (const UiElement& element : elements) {
        if (element.kind != UiElement::Kind::Element || element.alpha <= 0 || !KeyboardCanUse(*element.object)) continue;
        const engine::Rect place = element.clip ? *element.clip : element.rect;
        auto group = std::find_if(groups.begin(), groups.end(), [&](const FocusGroup& g) {
            return element.clip && g.clipped && SameFocusRect(g.place, place);
        });
        if (group == groups.end()) {
            groups.push_back({place, element.clip.has_value(), {}});
            group = groups.end() - 1;
        }
        group->members.push_back(&element);
    }
    InReadingOrder(groups, [](const FocusGroup& group) { return group.place; });
    std::vector<const UiElement*> ordered;
    for (FocusGroup& group : groups) {
        InReadingOrder(group.members, [](const UiElement* element) { return element->rect; });
        ordered.insert(ordered.end(), group.members.begin(), group.members.end());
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
    const engine::Vector2 way = direction == Direction::Up     ? engine::Vector2{0, 1}
                                : direction == Direction::Down ? engine::Vector2{0, -1}
                                : direction == Direction::Left ? engine::Vector2{-1, 0}
                                                               : engine::Vector2{1, 0};
    // Within a scroll list the next item comes first, though it lies scrolled out of view.
    if (from.clip) {
        const auto inSameList = [&from](const UiElement& e) { return e.clip && SameFocusRect(*e.clip, *from.clip); };
        if (const UiElement* next = NearestToward(order, from, way, inSameList)) return next;
    }
    return NearestToward(order, from, way, [](const UiElement&) { return true; });
}

}  // namespace uifw

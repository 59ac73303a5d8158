/*
 * Flattens the loaded scenes' hierarchy into one list, where the order of the pushes is the
 * drawing order. A first walk from the root objects puts aside the enabled popups it meets, with
 * the rectangle and inherited state they had there. A second walk, over the sorted popups, appends
 * them to the same list. Scale, turn, clip and opacity go down by value, so a branch leaves its
 * siblings untouched.
 */
#include "uifw/layout/UiLayout.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "uifw/RectTransform.h"
#include "uifw/popups/Popup.h"
#include "uifw/popups/PopupStack.h"
#include "uifw/views/View.h"
#include "uifw/widgets/ScrollList.h"
#include "uifw/widgets/Text.h"

namespace uifw {

namespace {

// The opacity an object's own popup or view gives it and what lies below it.
float OwnAlpha(const engine::GameObject& object) {
    float alpha = 1;
    if (const auto* popup = object.GetComponent<Popup>(); popup && popup->enabled()) alpha *= popup->alpha();
    if (const auto* view = object.GetComponent<View>(); view && view->enabled()) alpha *= view->alpha();
    return alpha;
}

const Popup* PopupOn(const engine::GameObject& object) {
    const auto* popup = object.GetComponent<Popup>();
    return popup && popup->enabled() ? popup : nullptr;
}

}  // namespace

UiLayout::Turn UiLayout::Turn::About(engine::Vector2 pivot, float degrees) const {
    if (degrees == 0) return *this;
    const float radians = degrees * 3.14159265358979f / 180;
    const float c = std::cos(radians), s = std::sin(radians);
    // p -> R p + (pivot - R pivot), then this turn.
    const engine::Vector2 shift{pivot.x - (pivot.x * c - pivot.y * s), pivot.y - (pivot.x * s + pivot.y * c)};
    // The angles add up, and the new shift goes through this turn before its offset is added, so
    // the new turn acts first and the inherited ones carry its result. Alone, 90 degrees about
    // (10, 0) has the shift (10, -10), which leaves (10, 0) in place.
    Turn turned;
    turned.cos = cos * c - sin * s;
    turned.sin = sin * c + cos * s;
    turned.offset = {shift.x * cos - shift.y * sin + offset.x, shift.x * sin + shift.y * cos + offset.y};
    return turned;
}

std::vector<UiElement> UiLayout::Collect(engine::Vector2 screenSize, TextMeasure* measure) {
    std::vector<UiElement> elements;
    std::vector<HeldPopup> popups;
    Walk walk{{0, 0, screenSize.x, screenSize.y}, RectTransform::ScaleFor(screenSize), measure, elements, &popups};
    for (const auto& scene : engine::World::Current().scenes()) {
        if (!scene->isLoaded()) continue;
        for (engine::GameObject* root : scene->rootObjects()) CollectBelow(*root, walk.screen, {}, walk);
    }
    CollectPopups(popups, walk);
    return elements;
}

void UiLayout::CollectPopups(std::vector<HeldPopup>& popups, Walk& walk) {
    // Mode scenes load after the menu, whose popups must still lie above their HUDs.
    const auto order = [](const HeldPopup& held) {
        const auto place = PopupStack::PlaceInStack(*PopupOn(*held.object));
        return place ? static_cast<long>(*place) : -1L;
    };
    // Popups outside the stack get -1 and come first; the stable sort keeps them in the order the
    // walk met them.
    std::stable_sort(popups.begin(), popups.end(),
                     [&order](const HeldPopup& a, const HeldPopup& b) { return order(a) < order(b); });
    // Without a list to put popups aside in, CollectBelow lays out the held popup instead of
    // holding it again, and popups nested in it stay in place.
    Walk inside{walk.screen, walk.uiScale, walk.measure, walk.out, nullptr};
    for (HeldPopup& held : popups) {
        const Popup* popup = PopupOn(*held.object);
        if (PopupStack::PlaceInStack(*popup) && popup->dim.a > 0) {
            UiElement dim{held.object, walk.screen};
            // The popup was held before its own opacity went in, so it is multiplied in here, as
            // CollectBelow does for the popup itself.
            dim.alpha = held.inherited.alpha * popup->alpha();
            dim.popup = popup;
            dim.kind = UiElement::Kind::PopupDim;
            walk.out.push_back(dim);
        }
        CollectBelow(*held.object, held.parentRect, held.inherited, inside,
                     FitOnScreen(*held.object, held.parentRect, walk));
    }
}

float UiLayout::FitOnScreen(const engine::GameObject& popup, engine::Rect parentRect, const Walk& walk) {
    const auto* placement = popup.GetComponent<RectTransform>();
    if (!placement) return 1;
    const engine::Rect rect = placement->RectIn(parentRect, walk.uiScale);
    if (rect.width <= walk.screen.width && rect.height <= walk.screen.height) return 1;
    // On a 1000 by 600 screen at UI scale 1, a popup of 1200 by 400 gets the smaller of 980 / 1200
    // and 580 / 400, about 0.82.
    const float margin = kPopupMargin * walk.uiScale;
    const float room =
        std::min((walk.screen.width - 2 * margin) / rect.width, (walk.screen.height - 2 * margin) / rect.height);
    return std::clamp(room, 0.0f, 1.0f);
}

void UiLayout::CollectBelow(engine::GameObject& object, engine::Rect parentRect, Inherited inherited, Walk& walk,
                            float fit) {
    if (!object.activeInHierarchy()) return;
    if (walk.popups && PopupOn(object)) {
        walk.popups->push_back({&object, parentRect, inherited});
        return;
    }
    inherited.alpha *= OwnAlpha(object);
    // Stays in unscaled layout pixels for the children too, as `origin` and `factor` already carry
    // the scale. An object without a RectTransform adds no element and passes its parent's
    // rectangle on.
    engine::Rect rect = parentRect;
    if (const auto* placement = object.GetComponent<RectTransform>(); placement) {
        rect = placement->RectIn(parentRect, walk.uiScale);
        // The transform's scale works about the pivot: the pivot stays where the layout put it.
        const engine::Vector3 own = object.transform().localScale();
        const engine::Vector2 scale{std::abs(own.x) * fit, std::abs(own.y) * fit};
        const engine::Vector2 pivot{rect.x + rect.width * placement->pivot.x,
                                    rect.y + rect.height * placement->pivot.y};
        // Keeps origin + pivot * factor unchanged: from origin 0 and factor 1, a pivot at 100 and
        // scale 0.5 give origin 50, and 50 + 100 * 0.5 is 100 again.
        inherited.origin = {inherited.origin.x + pivot.x * inherited.factor.x * (1 - scale.x),
                            inherited.origin.y + pivot.y * inherited.factor.y * (1 - scale.y)};
        inherited.factor = {inherited.factor.x * scale.x, inherited.factor.y * scale.y};
        const engine::Rect laid{inherited.origin.x + rect.x * inherited.factor.x,
                                inherited.origin.y + rect.y * inherited.factor.y, rect.width * inherited.factor.x,
                                rect.height * inherited.factor.y};
        // Only the centre is carried round; the rectangle stays upright about it, and the
        // element's `degrees` hold the angle.
        const engine::Vector2 centre = inherited.turn.Apply({laid.x + laid.width / 2, laid.y + laid.height / 2});
        const engine::Rect shown{centre.x - laid.width / 2, centre.y - laid.height / 2, laid.width, laid.height};
        AddElement(object, shown, inherited, walk);
        const engine::Vector2 laidPivot{laid.x + laid.width * placement->pivot.x,
                                        laid.y + laid.height * placement->pivot.y};
        inherited.turn = inherited.turn.About(laidPivot, object.transform().localEulerAngles().z);
        // Comes after AddElement, so a list clips what lies below it and not itself; within nested
        // lists, only the part common to both shows.
        if (const auto* list = object.GetComponent<ScrollList>(); list && list->enabled())
            inherited.clip = inherited.clip ? inherited.clip->Overlap(shown) : shown;
    }
    for (engine::Transform* child : object.transform().children())
        CollectBelow(child->gameObject(), rect, inherited, walk);
}

void UiLayout::AddElement(engine::GameObject& object, engine::Rect shown, const Inherited& inherited, Walk& walk) {
    UiElement element{&object,          shown,          object.transform().eulerAngles().z, inherited.clip,
                      inherited.factor, inherited.alpha};
    const auto* text = object.GetComponent<Text>();
    // Dividing by it undoes the scale: a rectangle shown 50 wide at factor 0.5 is fitted as 100
    // wide.
    const engine::Vector2 grown = inherited.factor;
    // Text is set at the element's own size and drawn scaled, so a popup growing in keeps its lines.
    if (walk.measure && text && text->enabled() && grown.x > 0 && grown.y > 0)
        element.text =
            TextFit::Fit(*text, {shown.width / grown.x, shown.height / grown.y}, walk.uiScale, *walk.measure);
    walk.out.push_back(std::move(element));
}

}  // namespace uifw

#include "app/render/UiLayout.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "uifw/RectTransform.h"
#include "uifw/widgets/ScrollList.h"

namespace {

engine::Rect Intersection(engine::Rect a, engine::Rect b) {
    const float left = std::max(a.x, b.x), bottom = std::max(a.y, b.y);
    const float right = std::min(a.x + a.width, b.x + b.width), top = std::min(a.y + a.height, b.y + b.height);
    return {left, bottom, std::max(0.0f, right - left), std::max(0.0f, top - bottom)};
}

}  // namespace

std::vector<UiElement> UiLayout::Collect(engine::Vector2 screenSize) {
    std::vector<UiElement> elements;
    const engine::Rect screen{0, 0, screenSize.x, screenSize.y};
    const float scale = uifw::RectTransform::ScaleFor(screenSize);
    for (const auto& scene : engine::World::Current().scenes()) {
        if (!scene->isLoaded()) continue;
        for (engine::GameObject* root : scene->rootObjects()) CollectBelow(*root, screen, std::nullopt, scale, elements);
    }
    return elements;
}

void UiLayout::CollectBelow(engine::GameObject& object, engine::Rect parentRect, std::optional<engine::Rect> clip,
                            float scale, std::vector<UiElement>& out) {
    if (!object.activeInHierarchy()) return;
    engine::Rect rect = parentRect;
    if (const auto* placement = object.GetComponent<uifw::RectTransform>(); placement) {
        rect = placement->RectIn(parentRect, scale);
        out.push_back({&object, rect, object.transform().eulerAngles().z, clip});
        if (const auto* list = object.GetComponent<uifw::ScrollList>(); list && list->enabled())
            clip = clip ? Intersection(*clip, rect) : rect;
    }
    for (engine::Transform* child : object.transform().children())
        CollectBelow(child->gameObject(), rect, clip, scale, out);
}

#include "app/render/UiLayout.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "uifw/RectTransform.h"

std::vector<UiElement> UiLayout::Collect(engine::Vector2 screenSize) {
    std::vector<UiElement> elements;
    const engine::Rect screen{0, 0, screenSize.x, screenSize.y};
    const float scale = uifw::RectTransform::ScaleFor(screenSize);
    for (const auto& scene : engine::World::Current().scenes()) {
        if (!scene->isLoaded()) continue;
        for (engine::GameObject* root : scene->rootObjects()) CollectBelow(*root, screen, scale, elements);
    }
    return elements;
}

void UiLayout::CollectBelow(engine::GameObject& object, engine::Rect parentRect, float scale,
                            std::vector<UiElement>& out) {
    if (!object.activeInHierarchy()) return;
    engine::Rect rect = parentRect;
    if (const auto* placement = object.GetComponent<uifw::RectTransform>(); placement) {
        rect = placement->RectIn(parentRect, scale);
        out.push_back({&object, rect, object.transform().eulerAngles().z});
    }
    for (engine::Transform* child : object.transform().children()) CollectBelow(child->gameObject(), rect, scale, out);
}

/*
 * Sets up a content folder for a test: the constructor writes the project settings, and the
 * helpers write a popup template or write and load a menu scene from JSON text.
 */
#include "UiContent.h"

#include "engine/content/ComponentType.h"
#include "engine/system/Log.h"

UiContentTest::UiContentTest() {
    engine::TypeRegistry::Register<CallRecorder>();
    content_.Write("project.json", R"({"tags": [], "layers": ["Default", "UI"]})");
    // Drops what the set-up recorded, so a test finds only later traces.
    traces_.Clear();
}

UiContentTest::~UiContentTest() = default;

void UiContentTest::WritePopup(const std::string& name, const std::string& popupFields) const {
    std::string fields = popupFields;
    // Only the exact text {}, which is the default argument, is replaced; other fields go in as
    // given.
    if (fields == "{}") fields = R"({"labels": ["Title", "Body"]})";
    content_.Write("popups/" + name + ".json", R"({"name": "Card", "components": [{"Popup": )" + fields + R"(}],
        "children": [{"name": "Title", "components": [{"Text": {"text": "title"}}]},
                     {"name": "Body", "components": [{"Text": {"text": "body"}}]}]})");
}

engine::Scene& UiContentTest::LoadMenu(const std::string& objects) {
    content_.Write("scenes/Main Menu.json", R"({"objects": [)" + objects + "]}");
    return Load("Main Menu");
}

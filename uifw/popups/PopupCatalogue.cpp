/*
 * Makes a popup from its name: the name becomes a file path, the template read from that file is
 * instantiated under a container object, and the copy's Popup is returned. A failure on the way
 * goes through Missing, which logs the reason, tells the trace watchers and gives null. The popup
 * returned is not shown yet, so the caller can prepare it before calling Show.
 */
#include "uifw/popups/PopupCatalogue.h"

#include <utility>

#include "engine/content/ContentLibrary.h"
#include "engine/content/Template.h"
#include "engine/core/World.h"
#include "engine/system/Log.h"
#include "uifw/popups/Popup.h"
#include "uifw/popups/PopupTrace.h"

namespace uifw {
namespace {

std::unique_ptr<engine::Template> ReadTemplate(const std::string& name, const std::string& file,
                                                     std::string& error) {
    auto document = engine::ContentLibrary::ReadJson(file, error);
    if (!document) return nullptr;
    if (!document->is_object()) {
        error = file + ": a popup is one object description";
        return nullptr;
    }
    return std::make_unique<engine::Template>(name, file, std::move(*document));
}

const engine::Template* FindTemplate(const std::string& name, std::string& error) {
    // A popup name is one file name: no folders.
    if (name.empty() || name.find('/') != std::string::npos) {
        error = "\"" + name + "\" is not a popup name";
        return nullptr;
    }
    // The name is used exactly as given, case included: "Settings" becomes "popups/Settings.json".
    const std::string file = "popups/" + name + ".json";
    return engine::World::Current().content().FindAsset<engine::Template>(
        file, error, [&name](const std::string& path, std::string& readError) {
            return ReadTemplate(name, path, readError);
        });
}

// Prefers the home scene when it is loaded, else takes the active one. The container is created
// when no root object there bears its name, and later popups of that scene then share it.
engine::Transform& Container(const std::string& homeScene) {
    engine::World& world = engine::World::Current();
    engine::Scene* scene = homeScene.empty() ? nullptr : world.FindScene(homeScene);
    if (!scene || !scene->isLoaded()) scene = world.activeScene();
    if (scene)
        for (engine::GameObject* root : scene->rootObjects())
            if (root->name() == PopupCatalogue::kContainer) return root->transform();
    return world.Create(PopupCatalogue::kContainer, scene)->transform();
}

Popup* Missing(const std::string& name, const std::string& reason) {
    engine::Log::Info("popup \"" + name + "\" is not in the catalogue: " + reason);
    PopupTrace::Notify(PopupTrace::Kind::Missing, name);
    return nullptr;
}

}  // namespace

Popup* PopupCatalogue::Get(const std::string& name) {
    std::string error;
    const engine::Template* source = FindTemplate(name, error);
    if (!source) return Missing(name, error);
    engine::GameObject* instance = engine::World::Current().Instantiate(*source, &Container(homeScene_));
    if (!instance) return Missing(name, "no live copy of its template was made");
    Popup* popup = instance->GetComponent<Popup>();
    if (!popup) {
        // A copy without a Popup could never be hidden by its caller, so it is destroyed here and
        // not left under the container.
        engine::World::Current().DestroyImmediate(*instance);
        return Missing(name, source->file() + ": the root object has no Popup");
    }
    // popupName() reads the object's name, so traces report the catalogue name whatever the
    // template calls its root.
    instance->SetName(name);
    return popup;
}

void PopupCatalogue::SetHomeScene(std::string scene) { homeScene_ = std::move(scene); }

}  // namespace uifw

/*
 * Builds a world on a temporary data folder and the content folder, then steps it at a fixed frame
 * time and looks up scenes and objects by name. The directories are set and the run state reset
 * before the world is created. Lookups that fail throw, which GoogleTest reports as a failure of
 * the running test.
 */
#include "support/engine/WorldFixture.h"

#include <cstdlib>

#include "engine/core/SceneSteps.h"
#include "engine/core/Transform.h"
#include "engine/system/AppPaths.h"
#include "engine/system/Log.h"
#include "engine/system/RunState.h"

std::string WorldFixture::ContentDirectory() {
    const char* content = std::getenv("SNIPER_CONTENT_DIR");
    // Without the variable the path is relative, so it depends on the directory the tests are
    // started from.
    return content ? content : "content";
}

WorldFixture::WorldFixture() : data_("sniper-world") {
    engine::Log::SetEchoToStderr(false);
    engine::AppPaths::SetDataDirectory(data_.Path().string());
    engine::AppPaths::SetContentDirectory(ContentDirectory());
    engine::RunState::ResetAll();
    world_ = std::make_unique<engine::World>();
}

WorldFixture::~WorldFixture() { world_.reset(); }

void WorldFixture::Frames(int count) {
    for (int i = 0; i < count; ++i) world_->Step(kFrameSeconds);
}

engine::Scene& WorldFixture::Load(const std::string& scene) {
    const std::string error = engine::SceneSteps::Load(*world_, scene, kFrameSeconds);
    // Records the error text without stopping; the throw below ends the test if the scene is
    // missing.
    EXPECT_EQ(error, "");
    engine::Scene* loaded = world_->FindScene(scene);
    if (!loaded) throw std::runtime_error("scene " + scene + " did not load");
    return *loaded;
}

engine::GameObject& WorldFixture::At(const std::string& path) {
    const std::size_t slash = path.find('/');
    engine::Scene* scene = world_->FindScene(path.substr(0, slash));
    if (scene && slash != std::string::npos) {
        const std::string rest = path.substr(slash + 1);
        const std::size_t next = rest.find('/');
        // "Menu/Popups/Settings" looks in scene "Menu" for a root "Popups", then asks its
        // transform for "Settings". Roots may share a name, so a miss under one moves on to the
        // next.
        for (engine::GameObject* root : scene->rootObjects()) {
            if (root->name() != rest.substr(0, next)) continue;
            if (next == std::string::npos) return *root;
            if (engine::Transform* found = root->transform().Find(rest.substr(next + 1))) return found->gameObject();
        }
    }
    throw std::runtime_error("no object at " + path);
}

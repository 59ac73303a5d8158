/*
 * Sets process-wide engine state (paths, preferences, run state) for one test, then makes the
 * world that the helpers drive. Load steps that world until a scene is in, and At finds objects in
 * it by path, so a scene must be loaded before its objects are asked for.
 */
#include "support/GameWorldFixture.h"

#include <cstdlib>

#include "engine/core/Transform.h"
#include "engine/store/KeyValueStore.h"
#include "engine/system/AppPaths.h"
#include "engine/system/Log.h"
#include "engine/system/RunState.h"
#include "game/GameTypes.h"

std::string GameWorldFixture::ContentDirectory() {
    const char* content = std::getenv("SNIPER_CONTENT_DIR");
    return content ? content : "content";
}

GameWorldFixture::GameWorldFixture() : data_("sniper-game") {
    engine::Log::SetEchoToStderr(false);
    engine::AppPaths::SetDataDirectory(data_.Path().string());
    engine::AppPaths::SetContentDirectory(ContentDirectory());
    engine::Prefs::Use(engine::KeyValueStore::Open(data_.File("prefs.sqlite")));
    RegisterGameTypes();
    engine::RunState::ResetAll();
    world_ = std::make_unique<engine::World>();
}

// The world goes while the store is still open. `data_` outlives this body, so the store is closed
// before its folder is removed.
GameWorldFixture::~GameWorldFixture() {
    world_.reset();
    engine::Prefs::Close();
}

void GameWorldFixture::Frames(int count) {
    for (int i = 0; i < count; ++i) world_->Step(1.0f / 60.0f);
}

engine::Scene& GameWorldFixture::Load(const std::string& scene) {
    const auto operation = world_->LoadSceneAsync(scene);
    // Gives up after 10 frames. The expectation below does not stop the test, so the throw covers
    // a scene that is missing.
    for (int i = 0; i < 10 && !operation->isDone; ++i) Frames(1);
    EXPECT_TRUE(operation->isDone && !operation->failed) << scene << ": " << operation->error;
    engine::Scene* loaded = world_->FindScene(scene);
    if (!loaded) throw std::runtime_error("scene " + scene + " did not load");
    return *loaded;
}

engine::GameObject& GameWorldFixture::At(const std::string& path) {
    const std::size_t slash = path.find('/');
    engine::Scene* scene = world_->FindScene(path.substr(0, slash));
    if (scene && slash != std::string::npos) {
        const std::string rest = path.substr(slash + 1);
        const std::size_t next = rest.find('/');
        for (engine::GameObject* root : scene->rootObjects()) {
            if (root->name() != rest.substr(0, next)) continue;
            // npos means that the path ends at a root: "Scene/a" leaves just "a".
            if (next == std::string::npos) return *root;
            if (engine::Transform* found = root->transform().Find(rest.substr(next + 1))) return found->gameObject();
        }
    }
    throw std::runtime_error("no object at " + path);
}

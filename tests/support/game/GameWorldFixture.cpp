/*
 * Adds a preferences store and the game's types to the base world, and destroys the world before
 * closing the store.
 */
#include "support/game/GameWorldFixture.h"

#include "engine/prefs/KeyValueStore.h"
#include "game/GameTypes.h"

GameWorldFixture::GameWorldFixture() {
    engine::Prefs::Use(engine::KeyValueStore::Open(data_.File("prefs.sqlite")));
    RegisterGameTypes();
}

GameWorldFixture::~GameWorldFixture() {
    world_.reset();
    engine::Prefs::Close();
}

#include "support/game/GameWorldFixture.h"

#include "engine/store/KeyValueStore.h"
#include "game/GameTypes.h"
#include "game/data/GameData.h"
#include "game/data/ReadCSV.h"
#include "game/shooting/GameManager.h"
#include "sdk/attribution/Attribution.h"
#include "sdk/haptics/Haptics.h"

GameWorldFixture::GameWorldFixture() {
    engine::Prefs::Use(engine::KeyValueStore::Open(data_.File("prefs.sqlite")));
    RegisterGameTypes();
    GameData::ReloadForTests();
    ReadCSV::ResetForTests();
    GameManager::ResetForTests();
    sdk::Attribution::ClearEvents();
    sdk::Haptics::ResetForTests();
}

GameWorldFixture::~GameWorldFixture() {
    world_.reset();
    engine::Prefs::Close();
}

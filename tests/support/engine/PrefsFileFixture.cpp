/*
 * Puts a key-value store in place as the process-wide preferences, resetting run state after the
 * swap, and closes it with the test.
 */
#include "support/engine/PrefsFileFixture.h"

#include "engine/prefs/KeyValueStore.h"
#include "engine/system/RunState.h"

void OpenPrefsAsNextRun(const std::string& file) {
    engine::Prefs::Close();
    engine::Prefs::Use(engine::KeyValueStore::Open(file));
    engine::RunState::ResetAll();
}

PrefsFileFixture::PrefsFileFixture() { OpenPrefsAsNextRun(StoreFile()); }

PrefsFileFixture::~PrefsFileFixture() { engine::Prefs::Close(); }

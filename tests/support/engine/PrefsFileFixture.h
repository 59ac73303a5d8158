#pragma once

#include <gtest/gtest.h>

#include <string>

#include "engine/system/TraceRecorder.h"
#include "support/engine/TempDir.h"

// Opens the settings store (engine::Prefs) on `file` as the game's next run finds it: the store
// open now is closed first, and every run state is reset so that nothing is read from memory.
void OpenPrefsAsNextRun(const std::string& file);

// A test of a settings store of its own in a fresh folder, open for the test as a first run.
class PrefsFileFixture : public ::testing::Test {
protected:
    PrefsFileFixture();
    ~PrefsFileFixture() override;

    // The same file opened again, as the next run of the game sees it.
    void StartNextRun() { OpenPrefsAsNextRun(StoreFile()); }
    std::string StoreFile() const { return dir_.File("prefs.sqlite"); }

    engine::TraceRecorder traces_;
    TempDir dir_;
};

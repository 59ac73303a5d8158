#pragma once

// A SQLite file system for tests that fails the way a real disk does. While one exists it is
// SQLite's default, so every store opened meanwhile goes through it; it passes everything on to
// the real file system until told to fail. The fault is plain process state, so a forked child
// can switch it on for itself. A watcher, when set, is told of each write and sync to a file
// just before it is made, as engine::WriteBoundary is told of each commit: the crash tests stop
// the process there too.
class FailingFileSystem {
public:
    enum class Fault {
        None,
        DiskFull,        // every write to a file fails with SQLITE_FULL
        ReadOnly,        // a database file opened for writing is opened for reading only, as for a locked file
        ReadOnlyFolder,  // the same, and the shared-memory index beside it cannot be made either
    };

    FailingFileSystem();
    ~FailingFileSystem();
    FailingFileSystem(const FailingFileSystem&) = delete;
    FailingFileSystem& operator=(const FailingFileSystem&) = delete;

    static void Set(Fault fault);
    static void WatchWrites(void (*watcher)());  // nullptr stops watching
};

/*
 * Registers a SQLite VFS in front of the platform's default one that forwards calls to it and
 * fails chosen ones on demand. Open pairs each handle SQLite passes in with a separately allocated
 * real handle, and the file methods unwrap the first to call the second. The fault, the write
 * watcher and the real VFS are globals read by these callbacks. A new fault therefore reaches
 * files already open at their next write or shared-memory mapping, whereas the switch to read-only
 * flags is decided once, as a database is opened.
 */
#include "support/engine/FailingFileSystem.h"

#include <sqlite3.h>

#include <cstddef>
#include <cstring>

namespace {

FailingFileSystem::Fault g_fault = FailingFileSystem::Fault::None;
void (*g_writeWatcher)() = nullptr;
sqlite3_vfs* g_real = nullptr;

// Our file: the real one right behind it.
struct ShimFile {
    // Has to stay the first member: SQLite allocates szOsFile bytes and hands them over as a
    // sqlite3_file*, which Real and Open cast to a ShimFile*.
    sqlite3_file base;
    sqlite3_file* real;
};

sqlite3_file* Real(sqlite3_file* file) { return reinterpret_cast<ShimFile*>(file)->real; }

int Close(sqlite3_file* file) {
    sqlite3_file* real = Real(file);
    const int rc = real->pMethods ? real->pMethods->xClose(real) : SQLITE_OK;
    // Open allocated the real handle, so it is freed here whatever xClose returned; the memory of
    // the shim itself belongs to SQLite.
    sqlite3_free(real);
    return rc;
}
int Read(sqlite3_file* f, void* data, int amount, sqlite3_int64 offset) {
    return Real(f)->pMethods->xRead(Real(f), data, amount, offset);
}
int Write(sqlite3_file* f, const void* data, int amount, sqlite3_int64 offset) {
    // The watcher runs ahead of the fault check, so it also hears of a write that is then refused
    // with SQLITE_FULL.
    if (g_writeWatcher) g_writeWatcher();
    if (g_fault == FailingFileSystem::Fault::DiskFull) return SQLITE_FULL;
    return Real(f)->pMethods->xWrite(Real(f), data, amount, offset);
}
int Truncate(sqlite3_file* f, sqlite3_int64 size) { return Real(f)->pMethods->xTruncate(Real(f), size); }
int Sync(sqlite3_file* f, int flags) {
    if (g_writeWatcher) g_writeWatcher();
    return Real(f)->pMethods->xSync(Real(f), flags);
}
int FileSize(sqlite3_file* f, sqlite3_int64* size) { return Real(f)->pMethods->xFileSize(Real(f), size); }
int Lock(sqlite3_file* f, int level) { return Real(f)->pMethods->xLock(Real(f), level); }
int Unlock(sqlite3_file* f, int level) { return Real(f)->pMethods->xUnlock(Real(f), level); }
int CheckReservedLock(sqlite3_file* f, int* out) { return Real(f)->pMethods->xCheckReservedLock(Real(f), out); }
int FileControl(sqlite3_file* f, int op, void* arg) { return Real(f)->pMethods->xFileControl(Real(f), op, arg); }
int SectorSize(sqlite3_file* f) { return Real(f)->pMethods->xSectorSize(Real(f)); }
int DeviceCharacteristics(sqlite3_file* f) { return Real(f)->pMethods->xDeviceCharacteristics(Real(f)); }
int ShmMap(sqlite3_file* f, int region, int size, int extend, void volatile** out) {
    // SQLite maps shared memory for databases in WAL mode, so a database with a rollback journal
    // does not meet this failure.
    if (g_fault == FailingFileSystem::Fault::ReadOnlyFolder) return SQLITE_CANTOPEN;
    return Real(f)->pMethods->xShmMap(Real(f), region, size, extend, out);
}
int ShmLock(sqlite3_file* f, int offset, int n, int flags) { return Real(f)->pMethods->xShmLock(Real(f), offset, n, flags); }
void ShmBarrier(sqlite3_file* f) { Real(f)->pMethods->xShmBarrier(Real(f)); }
int ShmUnmap(sqlite3_file* f, int deleteFlag) { return Real(f)->pMethods->xShmUnmap(Real(f), deleteFlag); }

// Version 2: no memory-mapped reads, so every page comes through Read.
const sqlite3_io_methods kMethods = {
    2,
    &Close,
    &Read,
    &Write,
    &Truncate,
    &Sync,
    &FileSize,
    &Lock,
    &Unlock,
    &CheckReservedLock,
    &FileControl,
    &SectorSize,
    &DeviceCharacteristics,
    &ShmMap,
    &ShmLock,
    &ShmBarrier,
    &ShmUnmap,
    nullptr,  // xFetch
    nullptr,  // xUnfetch
};

int Open(sqlite3_vfs*, const char* name, sqlite3_file* file, int flags, int* outFlags) {
    auto* shim = reinterpret_cast<ShimFile*>(file);
    // SQLite calls xClose after a failed open only if pMethods is set. Keeping it null until the
    // end stops Close from running on a real handle that is missing or already freed.
    shim->base.pMethods = nullptr;
    shim->real = static_cast<sqlite3_file*>(sqlite3_malloc(g_real->szOsFile));
    if (!shim->real) return SQLITE_NOMEM;
    // Zeroed so that pMethods reads as null if the real xOpen fails before setting it; the failure
    // branch below tests it.
    std::memset(shim->real, 0, static_cast<std::size_t>(g_real->szOsFile));
    const bool readOnly = g_fault == FailingFileSystem::Fault::ReadOnly || g_fault == FailingFileSystem::Fault::ReadOnlyFolder;
    // Only the main database file is downgraded; journals and WAL files keep the flags asked for.
    // For example 0x106 (main database, read-write, create) becomes 0x101 (main database,
    // read-only).
    if (readOnly && (flags & SQLITE_OPEN_MAIN_DB))
        flags = (flags & ~(SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE)) | SQLITE_OPEN_READONLY;
    const int rc = g_real->xOpen(g_real, name, shim->real, flags, outFlags);
    if (rc != SQLITE_OK) {
        // A real VFS may set pMethods even when its open fails, and then the handle must still be
        // closed before its memory goes.
        if (shim->real->pMethods) shim->real->pMethods->xClose(shim->real);
        sqlite3_free(shim->real);
        return rc;
    }
    shim->base.pMethods = &kMethods;
    return SQLITE_OK;
}

int Delete(sqlite3_vfs*, const char* name, int syncDir) { return g_real->xDelete(g_real, name, syncDir); }
int Access(sqlite3_vfs*, const char* name, int flags, int* out) { return g_real->xAccess(g_real, name, flags, out); }
int FullPathname(sqlite3_vfs*, const char* name, int size, char* out) {
    return g_real->xFullPathname(g_real, name, size, out);
}
int Randomness(sqlite3_vfs*, int size, char* out) { return g_real->xRandomness(g_real, size, out); }
int Sleep(sqlite3_vfs*, int microseconds) { return g_real->xSleep(g_real, microseconds); }
int CurrentTime(sqlite3_vfs*, double* now) { return g_real->xCurrentTime(g_real, now); }
int GetLastError(sqlite3_vfs*, int size, char* out) { return g_real->xGetLastError(g_real, size, out); }

sqlite3_vfs g_shim = {
    1,  // iVersion
    static_cast<int>(sizeof(ShimFile)),
    512,      // mxPathname, replaced by the real one's
    nullptr,  // pNext
    "failing",
    nullptr,  // pAppData
    &Open,
    &Delete,
    &Access,
    &FullPathname,
    nullptr,  // no extensions are loaded through it: xDlOpen, xDlError, xDlSym, xDlClose
    nullptr,
    nullptr,
    nullptr,
    &Randomness,
    &Sleep,
    &CurrentTime,
    &GetLastError,
    nullptr,  // version 2 and 3 calls: xCurrentTimeInt64, xSetSystemCall, xGetSystemCall, xNextSystemCall
    nullptr,
    nullptr,
    nullptr,
};

}  // namespace

FailingFileSystem::FailingFileSystem() {
    // Looked up before the shim is registered: afterwards the default would be the shim, and every
    // forwarded call would come back to itself.
    g_real = sqlite3_vfs_find(nullptr);
    g_shim.mxPathname = g_real->mxPathname;
    // The 1 makes the shim the default, which is what routes stores that name no VFS through it.
    sqlite3_vfs_register(&g_shim, 1);
    g_fault = Fault::None;
}

FailingFileSystem::~FailingFileSystem() {
    sqlite3_vfs_unregister(&g_shim);
    // Registering a VFS that is already known just makes it the default again.
    sqlite3_vfs_register(g_real, 1);
    g_fault = Fault::None;
    g_writeWatcher = nullptr;
}

void FailingFileSystem::Set(Fault fault) { g_fault = fault; }

void FailingFileSystem::WatchWrites(void (*watcher)()) { g_writeWatcher = watcher; }

#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/prefs/StoreValue.h"

namespace engine {

// The persistent key-value store: ints and strings by key, written through on every set.
// A set that returned true survives the process being killed right after it.
class KeyValueStore {
public:
    // Opening. Never fails. A file that is not a store, or is damaged, has every value that can
    // still be read carried into a fresh store and is then moved aside (the log names both files
    // and says how many values were saved and lost). A file that cannot be opened for writing is
    // opened for reading: the game starts from its values and keeps its changes in memory. If the
    // file cannot even be read, the store lives in memory for this run. A FIFO, a device or a
    // socket in the place of the file or of one SQLite keeps beside it ("-journal", "-wal",
    // "-shm") is never opened: it is moved aside too. The log says which.
    static std::unique_ptr<KeyValueStore> Open(const std::string& path);
    // Tries the writes that have not reached the file once more; the log names any that still fail.
    ~KeyValueStore();
    KeyValueStore(const KeyValueStore&) = delete;
    KeyValueStore& operator=(const KeyValueStore&) = delete;

    // Reading: a missing key, or a key that holds the other kind of value, yields the default.
    // A value whose write has not reached the file yet is answered from memory.
    int GetInt(std::string_view key, int defaultValue) const;
    std::string GetString(std::string_view key, std::string_view defaultValue) const;
    bool HasKey(std::string_view key) const;
    // The value of either kind, so that a reader can tell a missing key from one of the other
    // kind; none when the key is missing, or its record cannot be read (the log says so).
    std::optional<StoreValue> Get(std::string_view key) const;

    // Writing, at once: true once the change is in the file. A change that cannot be written is
    // logged with its key and kept in memory, where reads see it; every later write, and closing,
    // tries it again, together with every other change still waiting. Inside a transaction a
    // change only joins it and returns true: the transaction's end writes it (StoreTransaction).
    bool SetInt(std::string_view key, int value);
    bool SetString(std::string_view key, std::string_view value);
    bool DeleteKey(std::string_view key);

    // Work that must follow the changes of the open transaction, such as a file written from
    // them: it runs once the outermost transaction has ended, or at once when none is open.
    bool InTransaction() const;
    void AfterTransaction(std::function<void()> action);

    // Health, for telling the player: whether changes are being kept in memory because they cannot
    // be saved now (a write failed, or the file could not be opened for writing), and why.
    bool WritesFailing() const;
    const std::string& WriteError() const;
    bool IsPending(std::string_view key) const;  // changed, and the change is not in the file yet

    const std::string& Path() const;  // ":memory:" when the file could not be opened at all

private:
    friend class StoreTransaction;
    void BeginTransaction();
    void EndTransaction();

    struct Impl;
    explicit KeyValueStore(std::unique_ptr<Impl> impl);
    std::unique_ptr<Impl> impl_;
};

// The game's own store, shared by every subsystem that persists something.
class Prefs {
public:
    // The store in use; opens "prefs.sqlite" in the application data directory on first use.
    static KeyValueStore& Store();
    static void Use(std::unique_ptr<KeyValueStore> store);  // tests and the runner pick their own
    static void Close();

    static int GetInt(std::string_view key, int defaultValue) { return Store().GetInt(key, defaultValue); }
    static std::string GetString(std::string_view key, std::string_view defaultValue) {
        return Store().GetString(key, defaultValue);
    }
    static bool HasKey(std::string_view key) { return Store().HasKey(key); }
    static std::optional<StoreValue> Get(std::string_view key) { return Store().Get(key); }
    static bool SetInt(std::string_view key, int value) { return Store().SetInt(key, value); }
    static bool SetString(std::string_view key, std::string_view value) { return Store().SetString(key, value); }
    static bool DeleteKey(std::string_view key) { return Store().DeleteKey(key); }
};

}  // namespace engine

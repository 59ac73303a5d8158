#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace engine {

// The persistent key-value store: ints and strings by key, written through on every set.
// A set that returned survives the process being killed right after it.
class KeyValueStore {
public:
    // Opening. Never fails: a file that is not a store, or is damaged, is moved aside (the log
    // names both files) and a fresh store takes its place; if even that cannot be written, the
    // store lives in memory for this run and the log says so.
    static std::unique_ptr<KeyValueStore> Open(const std::string& path);
    ~KeyValueStore();
    KeyValueStore(const KeyValueStore&) = delete;
    KeyValueStore& operator=(const KeyValueStore&) = delete;

    // Reading: a missing key, or a key that holds the other kind of value, yields the default.
    int GetInt(std::string_view key, int defaultValue) const;
    std::string GetString(std::string_view key, std::string_view defaultValue) const;
    bool HasKey(std::string_view key) const;

    // Writing, at once.
    void SetInt(std::string_view key, int value);
    void SetString(std::string_view key, std::string_view value);
    void DeleteKey(std::string_view key);

    const std::string& Path() const;  // ":memory:" for the in-memory fallback

private:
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
    static void SetInt(std::string_view key, int value) { Store().SetInt(key, value); }
    static void SetString(std::string_view key, std::string_view value) { Store().SetString(key, value); }
};

}  // namespace engine

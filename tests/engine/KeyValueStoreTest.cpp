/*
 * Runs a key-value store of ints and strings against a real SQLite file in a temporary directory,
 * then the static Prefs functions that keep one such store open. The store cases mostly write,
 * close the store, open the same path again and read back, so the final answers come from the
 * file. Where a case goes around the store with a raw database handle, to inspect the file or to
 * plant rows, it closes the store first. Log lines captured by the trace recorder show whether a
 * call that gave the right answer also complained.
 */
#include "engine/prefs/KeyValueStore.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "StoreRawDatabase.h"
#include "engine/system/AppPaths.h"
#include "engine/system/Log.h"
#include "engine/system/TraceRecorder.h"
#include "support/engine/TempDir.h"

using engine::KeyValueStore;
using engine::Prefs;

namespace {

// Member order matters: the recorder exists before the store opens, and path_ needs dir_ just as
// store_ needs path_. Destruction runs the other way, so the store closes before its directory
// goes.
class KeyValueStoreTest : public ::testing::Test {
protected:
    // Closes the current store before opening the file again, so the two never overlap. store_ is
    // null until the caller assigns the result to it.
    std::unique_ptr<KeyValueStore> Reopen() {
        store_.reset();
        return KeyValueStore::Open(path_);
    }

    // Each comparison adds 0 or 1, so log lines with another prefix, such as warnings, leave the
    // count alone.
    int ErrorLineCount() const {
        int count = 0;
        for (const std::string& line : traces_.Records("log")) count += line.starts_with("[error] ");
        return count;
    }

    engine::TraceRecorder traces_;
    TempDir dir_;
    std::string path_ = dir_.File("prefs.sqlite");
    std::unique_ptr<KeyValueStore> store_ = KeyValueStore::Open(path_);
};

TEST_F(KeyValueStoreTest, IntsRoundTripAndSurviveReopen) {
    const std::vector<int> values = {0, 1, -1, 42, INT_MIN, INT_MAX};
    for (std::size_t i = 0; i < values.size(); ++i) store_->SetInt("int." + std::to_string(i), values[i]);
    // The default 7 is not among the values, so a lost key cannot pass for a stored one.
    for (std::size_t i = 0; i < values.size(); ++i) EXPECT_EQ(store_->GetInt("int." + std::to_string(i), 7), values[i]);

    store_ = Reopen();
    for (std::size_t i = 0; i < values.size(); ++i) EXPECT_EQ(store_->GetInt("int." + std::to_string(i), 7), values[i]);
    EXPECT_EQ(ErrorLineCount(), 0);
}

TEST_F(KeyValueStoreTest, StringsRoundTripAndSurviveReopen) {
    // The value with an embedded NUL needs its explicit length, 6 + 1 + 5 = 12; built from the
    // bare literal it would end at "before".
    const std::vector<std::string> values = {
        "",
        "plain",
        "Снайпер 🎯 狙击手 ñ",
        std::string("before\0after", 12),
        "line one\nline two\ttab",
        std::string(100000, 'x'),
    };
    for (std::size_t i = 0; i < values.size(); ++i) store_->SetString("text." + std::to_string(i), values[i]);
    for (std::size_t i = 0; i < values.size(); ++i)
        EXPECT_EQ(store_->GetString("text." + std::to_string(i), "default"), values[i]) << "value " << i;

    store_ = Reopen();
    // "default" differs from each value, which tells the stored empty string at index 0 from a
    // missing key.
    for (std::size_t i = 0; i < values.size(); ++i)
        EXPECT_EQ(store_->GetString("text." + std::to_string(i), "default"), values[i]) << "value " << i;
    EXPECT_EQ(ErrorLineCount(), 0);
}

TEST_F(KeyValueStoreTest, OverwriteKeepsTheLatestValue) {
    store_->SetInt("coins", 10);
    store_->SetInt("coins", 25);
    store_->SetString("name", "first");
    store_->SetString("name", "second");
    store_ = Reopen();
    EXPECT_EQ(store_->GetInt("coins", 0), 25);
    EXPECT_EQ(store_->GetString("name", ""), "second");
}

TEST_F(KeyValueStoreTest, MissingKeyGivesTheDefault) {
    store_->SetInt("present", 1);
    EXPECT_EQ(store_->GetInt("absent", 99), 99);
    EXPECT_EQ(store_->GetString("absent", "fallback"), "fallback");
    EXPECT_FALSE(store_->HasKey("absent"));
    EXPECT_TRUE(store_->HasKey("present"));
}

TEST_F(KeyValueStoreTest, KeysAreBoundNeverSpliced) {
    const std::vector<std::string> keys = {
        "it's",
        "say \"hi\"",
        "k; DROP TABLE kv; --",
        "' OR '1'='1",
        "Robert'); DELETE FROM kv; --",
        "x' WHERE 1=1; UPDATE kv SET value = 0; --",
        "%_*?",
        "",
        "ключ",
        std::string("nul\0inside", 10),
    };
    // A bystander row: a DELETE or DROP run out of a key would remove it, and the UPDATE in
    // another key would turn 1234 into 0.
    store_->SetInt("sentinel", 1234);
    // With other rows present, a spliced "' OR '1'='1" would match one of them.
    for (const std::string& key : keys) {
        EXPECT_FALSE(store_->HasKey(key)) << key;
        EXPECT_EQ(store_->GetInt(key, -5), -5) << key;
    }
    // Each value repeats its key, so an answer taken from another key's row fails the comparison.
    for (const std::string& key : keys) store_->SetString(key, "value of " + key);

    store_ = Reopen();
    for (const std::string& key : keys) EXPECT_EQ(store_->GetString(key, ""), "value of " + key) << key;
    EXPECT_EQ(store_->GetInt("sentinel", 0), 1234);
    store_.reset();
    // Ten keys and the sentinel make 11 rows; two keys merged into one row, or an extra row, would
    // change the count.
    EXPECT_EQ(StoreRawDatabase(path_).QueryText("SELECT count(*) FROM kv"), std::to_string(keys.size() + 1));
}

TEST_F(KeyValueStoreTest, ValuesThatLookLikeSqlAreStoredVerbatim) {
    const std::string value = "'); DROP TABLE kv; SELECT ('";
    store_->SetString("motto", value);
    store_->SetInt("other", 3);
    store_ = Reopen();
    EXPECT_EQ(store_->GetString("motto", ""), value);
    EXPECT_EQ(store_->GetInt("other", 0), 3);
}

// One way of writing a key and what each getter must then answer. The lambdas capture nothing,
// which lets them convert to the plain function pointer. An expectedInt of -1 or an expectedString
// of "default" is the caller's own default coming back, because the key holds the other kind.
struct KindCase {
    const char* name;
    void (*write)(KeyValueStore& store, const std::string& key);
    int expectedInt;
    const char* expectedString;
    engine::StoreValue stored;  // what Get answers, of either kind
};

TEST_F(KeyValueStoreTest, ReadingTheOtherKindGivesTheDefault) {
    const KindCase cases[] = {
        {"int", [](KeyValueStore& s, const std::string& k) { s.SetInt(k, 5); }, 5, "default", 5},
        {"string", [](KeyValueStore& s, const std::string& k) { s.SetString(k, "5"); }, -1, "5", "5"},
        {"string replaced by int",
         [](KeyValueStore& s, const std::string& k) {
             s.SetString(k, "old");
             s.SetInt(k, 5);
         },
         5, "default", 5},
        {"int replaced by string",
         [](KeyValueStore& s, const std::string& k) {
             s.SetInt(k, 9);
             s.SetString(k, "5");
         },
         -1, "5", "5"},
    };
    for (const KindCase& kind : cases) {
        SCOPED_TRACE(kind.name);
        // The case name doubles as the key, so the cases do not overwrite each other.
        kind.write(*store_, kind.name);
        EXPECT_TRUE(store_->HasKey(kind.name));
        EXPECT_EQ(store_->GetInt(kind.name, -1), kind.expectedInt);
        EXPECT_EQ(store_->GetString(kind.name, "default"), kind.expectedString);
        EXPECT_EQ(store_->Get(kind.name), std::optional<engine::StoreValue>(kind.stored));
        // After a reopen the kind has to come from the file too: the string "5" must not return as
        // the int 5.
        store_ = Reopen();
        EXPECT_EQ(store_->Get(kind.name), std::optional<engine::StoreValue>(kind.stored)) << "from the file";
    }
    EXPECT_EQ(store_->Get("never set"), std::nullopt);
    EXPECT_EQ(ErrorLineCount(), 0);
}

TEST_F(KeyValueStoreTest, DeletedKeyIsGoneAfterReopen) {
    store_->SetInt("doomed", 1);
    store_->SetString("kept", "yes");
    store_->DeleteKey("doomed");
    // Deleting a key that was never set must pass quietly; the error count at the end covers it.
    store_->DeleteKey("never existed");
    EXPECT_FALSE(store_->HasKey("doomed"));

    store_ = Reopen();
    EXPECT_FALSE(store_->HasKey("doomed"));
    EXPECT_EQ(store_->GetInt("doomed", 8), 8);
    EXPECT_EQ(store_->GetString("kept", ""), "yes");
    EXPECT_EQ(ErrorLineCount(), 0);
}

TEST_F(KeyValueStoreTest, FileUsesTheWriteAheadLog) {
    store_->SetInt("a", 1);
    EXPECT_EQ(store_->Path(), path_);
    // WAL mode is recorded in the database file itself, so a new connection still reports it after
    // the store has closed.
    store_.reset();
    EXPECT_EQ(StoreRawDatabase(path_).QueryText("PRAGMA journal_mode"), "wal");
}

// A row the store's setters would not write. kind and value are pasted into the INSERT as SQL, so
// their quotes count: '12' is text, 5 a number, x'00ff' a blob.
struct MalformedRecord {
    const char* name;
    const char* kind;   // SQL literal
    const char* value;  // SQL literal
};

TEST_F(KeyValueStoreTest, MalformedRecordsGiveTheDefaultWithAWarning) {
    const MalformedRecord records[] = {
        {"int kind holding text", "1", "'12'"},
        {"int kind beyond int range", "1", "10000000000"},
        {"string kind holding a number", "2", "5"},
        {"string kind holding a blob", "2", "x'00ff'"},
        {"unknown kind", "9", "1"},
        {"kind that is text", "'int'", "1"},
    };
    store_.reset();
    {
        // The inner scope closes the raw handle before the store opens the file again.
        StoreRawDatabase raw(path_);
        for (const MalformedRecord& record : records)
            ASSERT_EQ(raw.Execute(std::string("INSERT INTO kv VALUES ('") + record.name + "', " + record.kind + ", " +
                                  record.value + ")"),
                      0)
                << record.name;
    }
    store_ = KeyValueStore::Open(path_);
    for (const MalformedRecord& record : records) {
        SCOPED_TRACE(record.name);
        // Cleared for each record, so the quoted name found below was logged by this record's own
        // reads. Either of the two getters may have logged it.
        traces_.Clear();
        EXPECT_EQ(store_->GetInt(record.name, -3), -3);
        EXPECT_EQ(store_->GetString(record.name, "default"), "default");
        EXPECT_TRUE(traces_.Contains("log", std::string("'") + record.name + "'"));
    }
}

// Prefs is static and outlives a test, so its store is closed on both sides of each one.
class PrefsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The directory is set before the close, so the next use of Prefs opens its file there and
        // not in an earlier test's directory.
        engine::AppPaths::SetDataDirectory(dir_.Path().string());
        Prefs::Close();
    }
    // Runs before dir_ is destroyed, so the file is closed by the time its directory is removed.
    void TearDown() override { Prefs::Close(); }

    TempDir dir_;
};

TEST_F(PrefsTest, OpensPrefsInTheDataDirectoryOnFirstUse) {
    EXPECT_EQ(Prefs::Store().Path(), dir_.File("prefs.sqlite"));
    Prefs::SetInt("volume", 70);
    Prefs::SetString("player", "Ann");
    Prefs::Close();

    auto reopened = KeyValueStore::Open(dir_.File("prefs.sqlite"));
    EXPECT_EQ(reopened->GetInt("volume", 0), 70);
    EXPECT_EQ(reopened->GetString("player", ""), "Ann");
}

TEST_F(PrefsTest, UseReplacesTheStore) {
    Prefs::SetInt("where", 1);
    // The first SetInt has already opened prefs.sqlite. Use swaps in another file, where "where"
    // is not set yet, so the files must end up holding 1 and 2 separately.
    Prefs::Use(KeyValueStore::Open(dir_.File("other.sqlite")));
    EXPECT_EQ(Prefs::Store().Path(), dir_.File("other.sqlite"));
    EXPECT_FALSE(Prefs::HasKey("where"));
    Prefs::SetInt("where", 2);
    EXPECT_EQ(Prefs::GetInt("where", 0), 2);
    Prefs::Close();

    EXPECT_EQ(KeyValueStore::Open(dir_.File("prefs.sqlite"))->GetInt("where", 0), 1);
    EXPECT_EQ(KeyValueStore::Open(dir_.File("other.sqlite"))->GetInt("where", 0), 2);
}

}  // namespace

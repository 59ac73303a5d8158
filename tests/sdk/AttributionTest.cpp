/*
 * Exercises event tracking end to end: an event passed to TrackEvent should reach both the
 * installed trace sink and a JSON-lines file in the data directory. The fixture points the app at
 * two fresh temporary directories, so the settings are what a test puts there. Settings must be
 * written before Configure is called, which reads them and logs what is unusable. Results are read
 * back from the recorder and from the event file.
 */
#include "sdk/attribution/Attribution.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/system/AppPaths.h"
#include "engine/system/Log.h"
#include "engine/system/TraceRecorder.h"
#include "support/engine/TempDir.h"

namespace sdk {
namespace {

class AttributionTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::AppPaths::SetDataDirectory(dir_.Path().string());
        engine::AppPaths::SetContentDirectory(noContent_.Path().string());
        Attribution::Configure();
        // Configure has just run with no settings file and logged that none was found; clearing
        // keeps that line out of what a test sees.
        traces_.Clear();
    }

    // The data directory's settings, which stand in for the shipped ones.
    void WriteSettings(const std::string& text) { std::ofstream(dir_.File("attribution.json")) << text; }
    // The old entry goes first because create_symlink throws when the path exists; remove does
    // nothing when it does not.
    void LinkSettings(const std::string& target) {
        std::filesystem::remove(dir_.File("attribution.json"));
        std::filesystem::create_symlink(target, dir_.File("attribution.json"));
    }

    // A file that was never created gives an empty list, since the stream fails to open and
    // getline stops at once.
    std::vector<std::string> EventLines() const {
        std::ifstream file(dir_.File("attribution-events.jsonl"));
        std::vector<std::string> lines;
        for (std::string line; std::getline(file, line);) lines.push_back(line);
        return lines;
    }

    engine::TraceRecorder traces_;

private:
    TempDir dir_;
    TempDir noContent_{"sniper-no-content"};
};

TEST_F(AttributionTest, EventsAreTracedAndAppendedAsJsonLines) {
    WriteSettings(R"({"appId": "com.example.sniper", "devKey": "k3y-S3cr3t"})");
    Attribution::Configure();
    Attribution::TrackEvent("GemSpin", {{"GemSpin", ""}});
    Attribution::TrackEvent("PVPWin3", {{"PVPWin3", "3"}, {"extra", "x"}});

    const std::vector<AttributionEvent> expected = {{"GemSpin", {{"GemSpin", ""}}},
                                                    {"PVPWin3", {{"PVPWin3", "3"}, {"extra", "x"}}}};
    EXPECT_EQ(traces_.Records("event"), (std::vector<std::string>{"GemSpin GemSpin=", "PVPWin3 PVPWin3=3 extra=x"}));
    const std::vector<std::string> lines = EventLines();
    ASSERT_EQ(lines.size(), 2u);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const nlohmann::json line = nlohmann::json::parse(lines[i]);
        EXPECT_EQ(line["appId"], "com.example.sniper");
        EXPECT_EQ(line["event"], expected[i].name);
        using Parameters = std::map<std::string, std::string>;
        EXPECT_EQ(line["parameters"].get<Parameters>(), expected[i].parameters);
        EXPECT_EQ(lines[i].find("k3y-S3cr3t"), std::string::npos);
    }
    for (const std::string& logLine : traces_.Records("log")) EXPECT_EQ(logLine.find("k3y-S3cr3t"), std::string::npos);
}

TEST_F(AttributionTest, UnusableSettingsAreReportedAndEventsAreStillRecorded) {
    struct Case {
        const char* settings;  // nullptr: the file is a link to `link`, or there is none
        const char* warning;
        const char* link = nullptr;
    };
    const Case cases[] = {
        {nullptr, "none found"},
        {"{not json", "not a JSON object"},
        {"[1]", "not a JSON object"},
        {R"({"devKey": "k"})", "no \"appId\""},
        {R"({"appId": 5, "devKey": "k"})", "\"appId\" must be a string"},
        {R"({"appId": "a"})", "no \"devKey\""},
        // Settings are read only from a regular file of a sane size, never from a device.
        {nullptr, "not a regular file", "/dev/zero"},
    };
    // The cases share one directory and run in table order: the first must come before any file is
    // written, or "none found" would not be logged.
    for (const Case& c : cases) {
        traces_.Clear();
        if (c.settings) WriteSettings(c.settings);
        if (c.link) LinkSettings(c.link);
        Attribution::Configure();
        EXPECT_TRUE(traces_.Contains("log", c.warning)) << c.warning;
        Attribution::TrackEvent("OpenPve", {{"OpenPve", ""}});
        EXPECT_EQ(traces_.Count("event"), 1u) << c.warning;
    }
}

TEST_F(AttributionTest, WithoutASinkEventsStillReachTheFile) {
    // Install hands back the sink it replaces, here the fixture's recorder, so that it can be put
    // back after the event.
    engine::TraceSink* recorder = engine::TraceSink::Install(nullptr);
    Attribution::TrackEvent("OpenSpin", {{"OpenSpin", ""}});
    engine::TraceSink::Install(recorder);
    EXPECT_EQ(traces_.Count("event"), 0u);
    EXPECT_EQ(EventLines().size(), 1u);
}

TEST_F(AttributionTest, TextsThatAreNotUtf8AreStillWrittenAsJson) {
    // 0xFF never occurs in UTF-8, and 0xC3 opens a two-byte sequence that is missing its second
    // byte. nlohmann's dump throws on such text by default.
    Attribution::TrackEvent("Bad\xff", {{"Bad\xff", "\xc3"}});
    ASSERT_EQ(traces_.Count("event"), 1u);
    const std::vector<std::string> lines = EventLines();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_FALSE(nlohmann::json::parse(lines[0], nullptr, false).is_discarded()) << lines[0];
}

TEST_F(AttributionTest, EventsFromSeveralThreadsAreAllKeptWhole) {
    constexpr int kThreads = 4;
    constexpr int kEventsEach = 200;
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t)
        threads.emplace_back([t] {
            const std::string name = "Thread" + std::to_string(t);
            for (int i = 0; i < kEventsEach; ++i) Attribution::TrackEvent(name, {{name, std::to_string(i)}});
        });
    for (std::thread& thread : threads) thread.join();

    std::vector<int> nextValue(kThreads, 0);
    for (const std::string& event : traces_.Records("event")) {
        // The character at index 6 is the thread's digit: in "Thread2 Thread2=17" it is '2',
        // giving t = 2. This holds for up to ten threads.
        const int t = event[std::string("Thread").size()] - '0';
        // Threads may interleave freely, but the values of one thread must come in the order it
        // sent them, 0 to 199.
        EXPECT_EQ(event, "Thread" + std::to_string(t) + " Thread" + std::to_string(t) + "=" + std::to_string(nextValue[t]++));
    }
    EXPECT_EQ(nextValue, std::vector<int>(kThreads, kEventsEach));
    const std::vector<std::string> lines = EventLines();
    // Concurrent writes must give 4 * 200 = 800 separate lines; two events mixed into one line
    // would fail the count or the parse.
    ASSERT_EQ(lines.size(), std::size_t{kThreads * kEventsEach});
    for (const std::string& line : lines) EXPECT_FALSE(nlohmann::json::parse(line, nullptr, false).is_discarded());
}

}  // namespace
}  // namespace sdk

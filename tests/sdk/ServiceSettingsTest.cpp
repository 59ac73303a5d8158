/*
 * Checks how a service's JSON settings are found and read: a file in the data directory wins over
 * the shipped one in the content directory, and a file or value that cannot be used is logged and
 * passed over for the next source or the caller's default. The tests write either file, call Load,
 * read a value back and look in the trace recorder for the message.
 */
#include "sdk/core/ServiceSettings.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "engine/system/AppPaths.h"
#include "engine/system/Log.h"
#include "engine/system/TraceRecorder.h"
#include "support/engine/TempDir.h"

namespace sdk {
namespace {

class ServiceSettingsTest : public ::testing::Test {
protected:
    ServiceSettingsTest() {
        // An ofstream does not create missing directories, so without this Shipped would silently
        // write nothing.
        std::filesystem::create_directories(content_.Path() / "settings");
        engine::AppPaths::SetContentDirectory(content_.Path().string());
        engine::AppPaths::SetDataDirectory(data_.Path().string());
        engine::Log::SetEchoToStderr(false);
    }
    void Shipped(const std::string& text) { std::ofstream(content_.File("settings/ads.json")) << text; }
    void Override(const std::string& text) { std::ofstream(data_.File("ads.json")) << text; }
    bool Logged(const std::string& part) const { return traces_.Contains("log", part); }

    engine::TraceRecorder traces_;
    TempDir content_{"sniper-settings-content"};
    TempDir data_{"sniper-settings-data"};
};

TEST_F(ServiceSettingsTest, AFileInTheDataDirectoryOverridesTheShippedOne) {
    Shipped(R"({"fill": 0.5})");
    // The arguments after the key are the default, the lowest and the highest value. The default
    // of 1 differs from what both files say, so 0.5 has to come from the file.
    EXPECT_EQ(ServiceSettings::Load("ads.json").Number("fill", 1, 0, 1), 0.5);
    Override(R"({"fill": 0.25})");
    EXPECT_EQ(ServiceSettings::Load("ads.json").Number("fill", 1, 0, 1), 0.25);
}

// A file left as nullopt is not written at all. `logged` is the part of the message that must show
// up.
struct BadFileCase {
    const char* name;
    std::optional<std::string> override;
    std::optional<std::string> shipped;
    double fill;  // what is read
    const char* logged;
};
void PrintTo(const BadFileCase& c, std::ostream* out) { *out << c.name; }

class ServiceSettingsFileTest : public ServiceSettingsTest, public ::testing::WithParamInterface<BadFileCase> {};

TEST_P(ServiceSettingsFileTest, ABadFileIsNamedAndPassedOver) {
    const BadFileCase& c = GetParam();
    if (c.override) Override(*c.override);
    if (c.shipped) Shipped(*c.shipped);
    EXPECT_EQ(ServiceSettings::Load("ads.json").Number("fill", 1, 0, 1), c.fill);
    EXPECT_TRUE(Logged(c.logged)) << c.logged;
}

// The names label the generated tests, and GoogleTest accepts only letters, digits and underscores
// in them.
INSTANTIATE_TEST_SUITE_P(Files, ServiceSettingsFileTest,
                         ::testing::Values(BadFileCase{"override_not_json", "{fill", R"({"fill": 0.5})", 0.5,
                                                       "is not a JSON object; passed over"},
                                           BadFileCase{"override_a_list", "[1]", R"({"fill": 0.5})", 0.5,
                                                       "is not a JSON object; passed over"},
                                           BadFileCase{"neither", std::nullopt, std::nullopt, 1,
                                                       "none found; the service runs on its defaults"},
                                           BadFileCase{"wrong_kind", std::nullopt, R"({"fill": "all"})", 1,
                                                       "\"fill\" must be a number"},
                                           BadFileCase{"out_of_range", std::nullopt, R"({"fill": 1.5})", 1,
                                                       "\"fill\" must be from"}),
                         [](const auto& info) { return info.param.name; });

TEST_F(ServiceSettingsTest, SectionsReadByTheSameRulesAndNameTheirPlace) {
    Shipped(R"({"rewarded": {"loadError": "No fill", "watch": true, "latency": -1}, "banner": 3})");
    const ServiceSettings settings = ServiceSettings::Load("ads.json");
    const ServiceSettings rewarded = settings.Section("rewarded");
    EXPECT_EQ(rewarded.Text("loadError", ""), "No fill");
    EXPECT_TRUE(rewarded.Flag("watch", false));
    // -1 lies outside 0 to 60, so the default 1 is returned; the log names the section as well as
    // the key.
    EXPECT_EQ(rewarded.Number("latency", 1, 0, 60), 1);
    EXPECT_TRUE(Logged("settings ads.json: rewarded: \"latency\" must be from"));
    // A section of the wrong kind reads as an empty one, so the caller goes on with its defaults.
    EXPECT_TRUE(settings.Section("banner").values().empty());
    EXPECT_TRUE(Logged("\"banner\" must be an object"));
}

}  // namespace
}  // namespace sdk

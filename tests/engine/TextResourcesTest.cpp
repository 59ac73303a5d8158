/*
 * Loads text resources by bare name from a temporary content folder and checks both outcomes: the
 * exact text, or no value and an exact error message. The fixture writes the files before each
 * test, and both tests run a table of cases through the same Load call.
 */
#include "engine/content/TextResources.h"

#include <gtest/gtest.h>

#include <string>

#include "support/engine/ContentFixture.h"

namespace {

using engine::TextResources;

class TextResourcesTest : public ::testing::Test {
protected:
    TextResourcesTest() {
        // GunConfig exists with two extensions, so the result tells which one wins. Its CRLF line
        // ends and non-ASCII bytes must come back unchanged.
        content.Write("resources/GunConfig.csv", "id,name\r\n1,\xE7\x8B\x99\r\n");
        content.Write("resources/GunConfig.txt", "the table comes first");
        content.Write("resources/Config/Rival.txt", "Wang\nLi\n");
        content.Write("resources/Settings.json", R"({"volume": 1})");
    }

    ContentFixture content;
};

TEST_F(TextResourcesTest, AResourceIsReadByNameFromTheFirstExtensionThatExists) {
    const std::pair<const char*, const char*> cases[] = {
        {"GunConfig", "id,name\r\n1,\xE7\x8B\x99\r\n"},
        {"Config/Rival", "Wang\nLi\n"},
        {"Settings", R"({"volume": 1})"},
    };
    for (const auto& [name, text] : cases) {
        std::string error;
        const auto loaded = TextResources::Load(name, error);
        ASSERT_TRUE(loaded) << name << ": " << error;
        EXPECT_EQ(*loaded, text);
        EXPECT_EQ(error, "");
    }
}

TEST_F(TextResourcesTest, AMissingOrUnsafeNameIsAnError) {
    // "Config/../GunConfig" would lead to a file that exists, yet it is refused: a name is judged
    // by its text, not by where it ends up.
    const std::pair<const char*, std::string> cases[] = {
        {"Missing", "no text resource named \"Missing\" in " + content.Path().string() + "/resources"},
        {"../project", "\"../project\" is not a resource name"},
        {"/etc/passwd", "\"/etc/passwd\" is not a resource name"},
        {"Config/../GunConfig", "\"Config/../GunConfig\" is not a resource name"},
        {"", "\"\" is not a resource name"},
    };
    for (const auto& [name, message] : cases) {
        std::string error;
        EXPECT_FALSE(TextResources::Load(name, error)) << name;
        EXPECT_EQ(error, message);
    }
}

}  // namespace

/*
 * Checks engine::ReadBoundedFile against real files in a temporary directory. Each FileCase builds
 * one kind of path, and the parameterised test reads it with a limit of 100 bytes and compares the
 * fault, the presence of bytes and the error text. A separate test checks that content comes back
 * byte for byte. Each test makes its own TempDir, so the cases can reuse the same file names.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <functional>
#include <fstream>

#include "engine/system/FileRead.h"
#include "support/engine/TempDir.h"

namespace {

// The stream closes on return, so all the bytes are in the file before the caller reads it.
void WriteFile(const std::string& path, std::size_t bytes) {
    std::ofstream out(path, std::ios::binary);
    out << std::string(bytes, 'x');
}

struct FileCase {
    const char* name;
    // Runs inside the test body, because the directory it fills exists only there.
    std::function<std::string(TempDir&)> make;  // returns the path to read
    engine::FileReadFault fault;
};

class ReadBoundedFileTest : public ::testing::TestWithParam<FileCase> {};

TEST_P(ReadBoundedFileTest, RefusesWhatIsNotASaneRegularFile) {
    TempDir dir("file-read");
    const std::string path = GetParam().make(dir);
    const engine::FileReadResult result = engine::ReadBoundedFile(path, 100);
    EXPECT_EQ(result.fault, GetParam().fault) << result.error;
    // Bytes are present exactly when there is no fault, so an empty file must give an empty string
    // and not a missing value.
    EXPECT_EQ(result.bytes.has_value(), GetParam().fault == engine::FileReadFault::None);
    if (result.fault != engine::FileReadFault::None) {
        EXPECT_FALSE(result.error.empty());
    }
}

INSTANTIATE_TEST_SUITE_P(
    Files, ReadBoundedFileTest,
    ::testing::Values(
        FileCase{"AtTheLimit",
                 [](TempDir& d) {
                     // The limit is inclusive: 100 bytes pass and 101 are too many.
                     WriteFile(d.File("a"), 100);
                     return d.File("a");
                 },
                 engine::FileReadFault::None},
        FileCase{"Empty",
                 [](TempDir& d) {
                     WriteFile(d.File("a"), 0);
                     return d.File("a");
                 },
                 engine::FileReadFault::None},
        FileCase{"OneByteTooMany",
                 [](TempDir& d) {
                     WriteFile(d.File("a"), 101);
                     return d.File("a");
                 },
                 engine::FileReadFault::TooLarge},
        FileCase{"Missing", [](TempDir& d) { return d.File("none"); }, engine::FileReadFault::Missing},
        FileCase{"Directory",
                 [](TempDir& d) {
                     std::filesystem::create_directory(d.File("dir"));
                     return d.File("dir");
                 },
                 engine::FileReadFault::NotRegular},
        FileCase{"Fifo",
                 [](TempDir& d) {
                     ::mkfifo(d.File("fifo").c_str(), 0600);
                     // Nothing opens the other end, so a plain blocking open for reading would
                     // hang here.
                     return d.File("fifo");
                 },
                 engine::FileReadFault::NotRegular},
        FileCase{"LinkToDevZero",
                 [](TempDir& d) {
                     // The device yields zeros without end, so reading up to end of file would not
                     // finish.
                     std::filesystem::create_symlink("/dev/zero", d.File("zero"));
                     return d.File("zero");
                 },
                 engine::FileReadFault::NotRegular}),
    [](const ::testing::TestParamInfo<FileCase>& info) { return std::string(info.param.name); });

TEST(ReadBoundedFile, ReadsTheBytesAsTheyAre) {
    TempDir dir("file-read");
    {
        std::ofstream out(dir.File("b"), std::ios::binary);
        // The explicit length of 5 keeps the NUL; without it the string would end after "a".
        out << std::string("a\0b\r\n", 5);
    }
    const auto result = engine::ReadBoundedFile(dir.File("b"));
    ASSERT_TRUE(result.bytes);
    EXPECT_EQ(*result.bytes, std::string("a\0b\r\n", 5));
}

}  // namespace

#include "engine/files.hpp"

#include <gmock/gmock.h>

#include "harness/temp_directory.hpp"

namespace engine {
namespace {

auto fails_naming(const char* file) {
    return testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr(file));
}

struct FilesTest : testing::Test {
    harness::TempDirectory root;
    Files files{root.path(), root.path()};
};

TEST_F(FilesTest, AFailedWriteIsReportedAndLeavesTheOldContent) {
    const std::string content{"old\0bytes", 9};
    files.write_document("data.txt", content);
    std::filesystem::create_symlink("/dev/full", files.document("data.txt.new"));
    EXPECT_THAT([&] { files.write_document("data.txt", "new"); }, fails_naming("data.txt"));
    EXPECT_EQ(files.read_document("data.txt"), content);
}

TEST_F(FilesTest, AnUnreadableFileIsNotMistakenForAMissingOne) {
    EXPECT_EQ(files.read_document("data.txt"), std::nullopt);
    std::filesystem::create_directory(files.document("data.txt"));
    EXPECT_THAT([&] { files.read_document("data.txt"); }, fails_naming("data.txt"));
    EXPECT_THAT([&] { files.read_resource("lang/xx"); }, fails_naming("lang/xx"));
}

}  // namespace
}  // namespace engine

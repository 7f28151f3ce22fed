/*
 * Provokes failures of the file system in a temporary folder and checks what Files makes of them.
 * Links placed at "data.txt.new" catch the new content on its way to the document, so a write can
 * be made to fail at a chosen point. Each failure has to name the file it concerns, even when a
 * write of another file brings it to light.
 */
#include "engine/files.hpp"

#include <gmock/gmock.h>

#include <chrono>
#include <thread>

#include "harness/temp_directory.hpp"

namespace engine {
namespace {

auto fails_naming(const char* file) {
    return testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr(file));
}

struct FilesTest : testing::Test {
    // Declared before the files, which are built from its path.
    harness::TempDirectory root;
    Files files{root.path(), root.path()};
};

TEST_F(FilesTest, AFailedWriteIsReportedAndLeavesTheOldContent) {
    // The length is given because the text has a zero byte inside, where a plain literal would
    // end: 3 + 1 + 5 bytes.
    const std::string content{"old\0bytes", 9};
    files.write_document("data.txt", content);
    // Every write to /dev/full fails for lack of space.
    std::filesystem::create_symlink("/dev/full", files.document("data.txt.new"));
    EXPECT_THAT([&] { files.write_document("data.txt", "new"); }, fails_naming("data.txt"));
    EXPECT_EQ(files.read_document("data.txt"), content);
}

// The disk is sent the file on a thread of its own, so the failure comes with a later write, or with the
// write itself when the thread is done before it returns.
TEST_F(FilesTest, AFileThatTheDiskCannotBeSentIsReportedByALaterWrite) {
    std::filesystem::create_symlink("/dev/null", files.document("data.txt.new"));  // takes bytes, not syncs
    std::string report;
    // Writes once and tells whether a failure has been reported so far.
    const auto reports = [&](std::string_view name, Flush flush) {
        try {
            files.write_document(name, "new", flush);
        } catch (const std::system_error& error) {
            report = error.what();
        }
        return !report.empty();
    };
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds{30};
    // Only the first round writes data.txt. The later ones write another file until the report
    // arrives or 30 seconds are over.
    for (bool told = reports("data.txt", Flush::now); !told && std::chrono::steady_clock::now() < deadline;
         told = reports("other.txt", Flush::later)) {
        std::this_thread::sleep_for(std::chrono::milliseconds{10});
    }
    EXPECT_THAT(report, testing::HasSubstr("cannot send " + files.document("data.txt").string()));
    EXPECT_NO_THROW(files.write_document("other.txt", "", Flush::later)) << "it is reported once";
}

TEST_F(FilesTest, AnUnreadableFileIsNotMistakenForAMissingOne) {
    EXPECT_EQ(files.read_document("data.txt"), std::nullopt);
    // A directory of that name exists but cannot be read as a file.
    std::filesystem::create_directory(files.document("data.txt"));
    EXPECT_THAT([&] { files.read_document("data.txt"); }, fails_naming("data.txt"));
    // A missing resource is an error, while a missing document is just nullopt.
    EXPECT_THAT([&] { files.read_resource("lang/xx"); }, fails_naming("lang/xx"));
}

}  // namespace
}  // namespace engine

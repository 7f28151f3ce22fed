#include "platform/video/picture_sizes.hpp"

#include <sys/stat.h>

#include <gtest/gtest.h>

#include <fstream>

#include "harness/temp_directory.hpp"
#include "platform/video/png.hpp"

namespace platform {
namespace {

namespace fs = std::filesystem;

// The size of `picture`, once every size is in.
std::optional<engine::Vec2> sizes_once_in(const PictureSizes& sizes, const fs::path& picture) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds{30};
    while (!sizes.size_of(picture) && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds{10});
    }
    return sizes.size_of(picture);
}

long long change_time(const fs::path& file) {
    struct stat status {};
    stat(file.c_str(), &status);
    return status.st_ctim.tv_sec * 1'000'000'000LL + status.st_ctim.tv_nsec;
}

TEST(PictureSizes, AreLearntAheadAndLeftToTheReaderWhereTheFileHasChangedSince) {
    const harness::TempDirectory resources;
    const fs::path folder = resources.path() / "images" / "kit";
    fs::create_directories(folder);
    const auto picture = [&](const char* name) { return folder / name; };
    for (const char* name : {"kept.png", "replaced.png", "removed.png"})
        save_png(Bitmap{12, 8}, picture(name));
    std::ofstream{picture("broken.png")} << "no picture";

    const PictureSizes sizes{resources.path()};
    EXPECT_EQ(sizes_once_in(sizes, picture("kept.png")), (engine::Vec2{12, 8}));

    save_png(Bitmap{20, 8}, picture("replaced.png"));
    fs::remove(picture("removed.png"));
    for (const char* name : {"replaced.png", "removed.png", "broken.png", "never_there.png"}) {
        EXPECT_EQ(sizes.size_of(picture(name)), std::nullopt) << name;
    }
}

// Rewritten in place to the same length, its time of writing then put back, as copies that keep the times and
// unpacked archives leave a file: it has changed all the same.
TEST(PictureSizes, SeeAPictureRewrittenInPlaceWithItsTimePutBack) {
    const harness::TempDirectory resources;
    const fs::path picture = resources.path() / "card.png", turned = resources.path() / "turned";
    save_png(Bitmap{12, 8}, picture);
    save_png(Bitmap{8, 12}, turned);
    ASSERT_EQ(fs::file_size(turned), fs::file_size(picture));

    const PictureSizes sizes{resources.path()};
    EXPECT_EQ(sizes_once_in(sizes, picture), (engine::Vec2{12, 8}));
    // The system's clock of changes moves in steps of some milliseconds: the rewrite comes in a later one.
    const fs::path probe = resources.path() / "probe";
    while ((std::ofstream{probe, std::ios::app} << 'x', change_time(probe) == change_time(picture)))
        std::this_thread::sleep_for(std::chrono::milliseconds{1});

    const auto written = fs::last_write_time(picture);
    std::ofstream{picture, std::ios::binary} << std::ifstream{turned, std::ios::binary}.rdbuf();
    fs::last_write_time(picture, written);
    EXPECT_EQ(sizes.size_of(picture), std::nullopt);
    EXPECT_EQ(measure_png(picture), (engine::Vec2{8, 12})) << "as its reader finds it";
}

}  // namespace
}  // namespace platform

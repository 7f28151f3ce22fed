#include "platform/video/picture_sizes.hpp"

#include <gtest/gtest.h>

#include <fstream>

#include "harness/temp_directory.hpp"
#include "platform/video/png.hpp"

namespace platform {
namespace {

namespace fs = std::filesystem;

TEST(PictureSizes, AreLearntAheadAndLeftToTheReaderWhereTheFileHasChangedSince) {
    const harness::TempDirectory resources;
    const fs::path folder = resources.path() / "images" / "kit";
    fs::create_directories(folder);
    const auto picture = [&](const char* name) { return folder / name; };
    for (const char* name : {"kept.png", "replaced.png", "removed.png"})
        save_png(Bitmap{12, 8}, picture(name));
    std::ofstream{picture("broken.png")} << "no picture";

    const PictureSizes sizes{resources.path()};
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds{30};
    while (!sizes.size_of(picture("kept.png")) && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds{10});
    }
    EXPECT_EQ(sizes.size_of(picture("kept.png")), (engine::Vec2{12, 8}));

    save_png(Bitmap{20, 8}, picture("replaced.png"));
    fs::remove(picture("removed.png"));
    for (const char* name : {"replaced.png", "removed.png", "broken.png", "never_there.png"}) {
        EXPECT_EQ(sizes.size_of(picture(name)), std::nullopt) << name;
    }
}

}  // namespace
}  // namespace platform

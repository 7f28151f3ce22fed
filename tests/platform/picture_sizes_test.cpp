/*
 * Checks that picture sizes are learnt in the background from a folder of resources, and that a
 * size is withheld once its file no longer matches what was learnt. An empty answer means that the
 * caller has to read the file itself. The tests wait for the sizes first and change the files
 * afterwards, since a change made earlier could be learnt as if it had been there from the start.
 */
#include "platform/video/picture_sizes.hpp"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "harness/rewrite_in_place.hpp"
#include "harness/temp_directory.hpp"
#include "platform/video/png.hpp"

namespace platform {
namespace {

namespace fs = std::filesystem;

// The size of `picture`, once every size is in.
std::optional<engine::Vec2> sizes_once_in(const PictureSizes& sizes, const fs::path& picture) {
    // Polls because size_of answers at once, with nothing while the size is unknown. After the
    // deadline the last call gives that empty answer, and the caller's comparison fails.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds{30};
    while (!sizes.size_of(picture) && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds{10});
    }
    return sizes.size_of(picture);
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

    // The new width of 20 must not be reported as the learnt 12, nor a size be given for a file
    // that is gone. The broken and the absent picture never had one.
    save_png(Bitmap{20, 8}, picture("replaced.png"));
    fs::remove(picture("removed.png"));
    for (const char* name : {"replaced.png", "removed.png", "broken.png", "never_there.png"}) {
        EXPECT_EQ(sizes.size_of(picture(name)), std::nullopt) << name;
    }
}

// Rewritten in place to the same length, and its time of writing put back: it has changed all the same.
TEST(PictureSizes, SeeAPictureRewrittenInPlaceWithItsTimePutBack) {
    const harness::TempDirectory resources;
    const fs::path picture = resources.path() / "card.png", turned = resources.path() / "turned";
    save_png(Bitmap{12, 8}, picture);
    save_png(Bitmap{8, 12}, turned);
    // The case rests on equal lengths: otherwise the file size alone would give the change away.
    ASSERT_EQ(fs::file_size(turned), fs::file_size(picture));

    const PictureSizes sizes{resources.path()};
    EXPECT_EQ(sizes_once_in(sizes, picture), (engine::Vec2{12, 8}));
    std::ostringstream bytes;
    bytes << std::ifstream{turned, std::ios::binary}.rdbuf();
    // The picture's own file is overwritten, not swapped for another, so neither path, length nor
    // time of writing tells the two apart.
    harness::rewrite_in_place(picture, bytes.str());
    EXPECT_EQ(sizes.size_of(picture), std::nullopt);
    EXPECT_EQ(measure_png(picture), (engine::Vec2{8, 12})) << "as its reader finds it";
}

}  // namespace
}  // namespace platform

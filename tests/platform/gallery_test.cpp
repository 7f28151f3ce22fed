/*
 * Compares the resident memory of the process before and after a gallery decodes a set of large
 * pictures ahead of use. The picture files are written first and the baseline is read next; the
 * gallery is made after that, so that its work falls between the two readings.
 */
#include "platform/video/gallery.hpp"

#include <fmt/format.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <thread>

#include "harness/temp_directory.hpp"
#include "platform/video/png.hpp"

namespace platform {
namespace {

using namespace std::chrono_literals;

double resident_mebibytes() {
    double pages = 0, resident = 0;
    // The first two fields of statm are the total and the resident size, counted in pages: 25600
    // resident pages of 4096 bytes come out as 100.
    std::ifstream{"/proc/self/statm"} >> pages >> resident;
    return resident * getpagesize() / (1 << 20);
}

// A plain backdrop packs into next to nothing, so what stays resident once it is in is what its decoding
// left.
TEST(Gallery, GivesBackThePixelsOfThePicturesThatItDecodesAhead) {
#ifdef __SANITIZE_ADDRESS__
    GTEST_SKIP() << "The sanitizer keeps a heap of its own";
#endif
    constexpr int side = 1600, backdrops = 8;
    constexpr double one_backdrop = double{side} * side * sizeof(engine::Color) / double{1 << 20};
    const harness::TempDirectory documents, resources;
    for (int each = 0; each < backdrops; ++each) {
        save_png(Bitmap{side, side, {40, 80, 120}}, resources.path() / fmt::format("backdrop_{}.png", each));
    }
    const engine::Files files{documents.path(), resources.path()};

    const double before = resident_mebibytes();
    Gallery gallery{files, Gallery::Decoding::ahead};
    for (int each = 0; each < backdrops; ++each) gallery.picture(fmt::format("backdrop_{}.png", each));
    // The deadline turns reading that never finishes into a failed assertion instead of a hung
    // suite.
    const auto deadline = std::chrono::steady_clock::now() + 60s;
    while (!gallery.has_read_ahead() && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(10ms);
    ASSERT_TRUE(gallery.has_read_ahead());

    // Half of one picture is the bound, so the pixels of a single backdrop left resident are
    // enough to fail.
    EXPECT_LT(resident_mebibytes() - before, one_backdrop / 2);
}

}  // namespace
}  // namespace platform

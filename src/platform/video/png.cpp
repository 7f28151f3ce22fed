/*
 * Measures, loads and writes PNG pictures. Measuring decodes no pixels: it reads the first 96
 * bytes and the last eight, checks that they belong to a whole PNG, and divides the pixel size by
 * the density found in the header. Loading and saving use libpng's simplified interface, with four
 * bytes a pixel. The failures they detect end in `fail`, which names the file and throws.
 */
#include "platform/video/png.hpp"

#include <png.h>

#include <charconv>
#include <fstream>

#include "platform/owned.hpp"

namespace platform {
namespace {

using namespace std::string_view_literals;

constexpr auto opening = "\x89PNG\r\n\x1a\n\0\0\0\rIHDR"sv;
constexpr auto closing = "IEND\xae\x42\x60\x82"sv;
constexpr auto density_chunk = "tEXtdensity\0"sv;
constexpr std::size_t width_offset = 16, height_offset = 20, header_size = 96;
constexpr std::uint32_t longest_side = 16384;

[[noreturn]] void fail(const char* verb, const std::filesystem::path& file, const char* reason) {
    throw std::runtime_error{std::string{"cannot "} + verb + " the picture " + file.string() + ": " + reason};
}

// A short file leaves zeros at the end, not a shorter string, so offsets into the header stay
// valid. The error state is cleared because `measure_png` still has to seek on the same stream.
std::string read(std::istream& stream, std::size_t count) {
    std::string bytes(count, '\0');
    stream.read(bytes.data(), static_cast<std::streamsize>(count));
    stream.clear();
    return bytes;
}

std::uint32_t number_at(std::string_view bytes, std::size_t offset) {
    std::uint32_t number = 0;
    for (const unsigned char byte : bytes.substr(offset, 4)) number = number << 8 | byte;
    return number;
}

// 1 when the header holds no such chunk, and 0 when its text is no number, which `measure_png`
// then rejects. For the text "2" the chunk's length is 9: 13 characters from its type on, less the
// 12 of type and keyword, leave the "2".
double density_in(std::string_view header) {
    // Starting at `height_offset` keeps `chunk - 4` from falling below zero.
    const auto chunk = header.find(density_chunk, height_offset);
    if (chunk == header.npos) return 1;
    // A chunk's length stands before its type, and does not count it.
    const auto text = header.substr(chunk, 4 + number_at(header, chunk - 4)).substr(density_chunk.size());
    double density = 0;
    std::from_chars(text.begin(), text.end(), density);
    return density;
}

}  // namespace

engine::Vec2 measure_png(const std::filesystem::path& file) {
    std::ifstream stream{file, std::ios::binary};
    if (!stream) fail("read", file, "it is missing");
    const std::string header = read(stream, header_size);
    if (!header.starts_with(opening)) fail("read", file, "it is no PNG");
    if (read(stream.seekg(-std::ssize(closing), std::ios::end), closing.size()) != closing) {
        fail("read", file, "it is cut short");
    }

    const auto width = number_at(header, width_offset), height = number_at(header, height_offset);
    const double density = density_in(header);
    // The negation also refuses a density that is not a number.
    if (std::min(width, height) == 0 || std::max(width, height) > longest_side || !(density > 0)) {
        fail("read", file, "its size makes no sense");
    }
    return {width / density, height / density};
}

// Straight into the bitmap: a sheet is too large to be held twice.
Bitmap load_png(const std::filesystem::path& file) {
    png_image image{.version = PNG_IMAGE_VERSION};
    // Frees libpng's state on every way out. `fail` has copied the message into its exception by
    // then.
    const Owned<png_image, png_image_free> reading{&image};
    if (!png_image_begin_read_from_file(&image, file.c_str())) fail("read", file, image.message);

    image.format = PNG_FORMAT_RGBA;
    Bitmap bitmap{static_cast<int>(image.width), static_cast<int>(image.height)};
    if (!png_image_finish_read(&image, nullptr, bitmap.pixels.data(), 0, nullptr))
        fail("read", file, image.message);
    return bitmap;
}

void save_png(const Bitmap& bitmap, const std::filesystem::path& file) {
    png_image image{.version = PNG_IMAGE_VERSION,
                    .width = static_cast<png_uint_32>(bitmap.width),
                    .height = static_cast<png_uint_32>(bitmap.height),
                    .format = PNG_FORMAT_RGBA};
    if (!png_image_write_to_file(&image, file.c_str(), false, bitmap.pixels.data(), 0, nullptr)) {
        fail("write", file, image.message);
    }
}

}  // namespace platform

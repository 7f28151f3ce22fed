/*
 * Lays the drawings of a plan out on labelled pages and writes each page as a PNG file.
 * write_contact_sheets sorts the plan's drawings into albums, and Album::add gives each one a
 * cell, breaking lines and pages as it goes. draw_page then renders a page in three layers: the
 * backdrop, the drawings, and the labels and origin marks. Cells hold pointers into the plan, so
 * the plan has to outlive the albums.
 */
#include "baker/contact.hpp"

#include <fmt/core.h>

#include <algorithm>

#include "baker/render.hpp"

namespace baker {
namespace {

constexpr int page_width = 1600, page_height = 1500;
constexpr int margin = 8, label_height = 15, letter_width = 6;

struct Cell {
    const Drawing* drawing;
    std::string label;
    double zoom;
    Rect box;
};

// Fills pages like lines of text.
struct Album {
    // There is one empty page from the start, so back() is valid for the first drawing.
    std::vector<std::vector<Cell>> pages{1};
    int x = margin, y = margin, next_line = margin;

    void add(const Drawing& drawing, const std::string& label, double zoom) {
        // The zoom drops until the drawing fits between the side margins and takes at most half a
        // page in height: 100 by 300 units at zoom 4 get 750 / 300 = 2.5, thus 250 by 750 pixels.
        zoom =
            std::min({zoom, (page_width - 2 * margin) / drawing.width, page_height / 2.0 / drawing.height});
        const int width = static_cast<int>(drawing.width * zoom),
                  height = static_cast<int>(drawing.height * zoom);
        // A label wider than its picture sets the room, or it would run into the next label.
        const int room = std::max(width, static_cast<int>(label.size()) * letter_width) + margin;
        // The line break has to come first: it moves y, which decides whether the page is full.
        if (x + room > page_width) x = margin, y = next_line;
        if (y + height > page_height) pages.emplace_back(), x = y = next_line = margin;
        pages.back().push_back({&drawing, label, zoom, {x, y, width, height}});
        x += room;
        next_line = std::max(next_line, y + height + label_height + margin);
    }
};

// Lays a premultiplied piece over the page, which shows through by 255 minus the piece's alpha.
// Red 64 with alpha 128 over red 32 gives 64 + 32 * 127 / 255 = 79. Only the right and bottom
// edges are clipped, so left and top must not be negative.
void blend(Bitmap& page, const Bitmap& piece, int left, int top) {
    for (int y = 0; y < std::min(piece.height, page.height - top); ++y) {
        for (int x = 0; x < std::min(piece.width, page.width - left); ++x) {
            const std::uint32_t over = piece.at(x, y), under = page.at(left + x, top + y);
            std::uint32_t showing = 0;
            for (const int shift : {0, 8, 16, 24})
                showing |= (under >> shift & 0xff) * (255 - (over >> 24)) / 255 << shift;
            page.at(left + x, top + y) = over + showing;
        }
    }
}

Bitmap draw_page(const std::vector<Cell>& cells) {
    int height = 0;
    std::string backdrop = R"(<rect width="100%" height="100%" fill="#66808f"/>)", marks;
    for (const auto& [drawing, label, zoom, box] : cells) {
        // The page ends below its lowest cell, so a short one is not padded to page_height.
        height = std::max(height, box.y + box.height + label_height + margin);
        backdrop += fmt::format(R"(<rect x="{}" y="{}" width="{}" height="{}" fill="#7f9aa8"/>)", box.x,
                                box.y, box.width, box.height);
        marks += fmt::format(R"(<text x="{}" y="{}" fill="#fff">{}</text>)", box.x,
                             box.y + box.height + label_height - 3, escaped(label));
        // An origin counts from the drawing's centre, so its cross is set off from the middle of
        // the box, scaled by the cell's own zoom.
        if (!drawing->origin) continue;
        marks += fmt::format(R"(<path d="M{} {}m-5 0h10m-5-5v10" stroke="#f0f"/>)",
                             box.x + box.width / 2.0 + drawing->origin->x * zoom,
                             box.y + box.height / 2.0 + drawing->origin->y * zoom);
    }
    const auto layer = [&](const std::string& content) {
        constexpr auto svg =
            R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 {} {}" font-family="{}">{}</svg>)";
        return render(fmt::format(svg, page_width, height, latin_font, content), page_width, height);
    };
    Bitmap page = layer(backdrop);
    for (const Cell& cell : cells) blend(page, cell.drawing->rendered(cell.zoom), cell.box.x, cell.box.y);
    blend(page, layer(marks), 0, 0);
    return page;
}

std::string label_of(const Recipe& recipe, const Drawing& drawing) {
    // A lone picture goes by its label after the first slash, without the extension:
    // "fruit/kiwi.svg" gives "kiwi". Of several drawings, the first also names the file they are
    // baked into.
    if (recipe.drawings.size() == 1 && !drawing.origin)
        return fs::path(drawing.label.substr(drawing.label.find('/') + 1)).replace_extension();
    if (&drawing != &recipe.drawings.front()) return drawing.label;
    return fs::path(recipe.files.front()).stem().string() + ": " + drawing.label;
}

}  // namespace

Faults write_contact_sheets(const Options& options, const fs::path& file, double zoom) {
    const Plan plan = make_plan(options);
    std::map<std::string, Album> albums;
    for (const auto& [source, recipe] : plan.jobs) {
        // The second part of the source's path picks the album: "art/fruit/kiwi.svg" goes to
        // "-fruit". With `only` set, everything shares one album without a suffix.
        Album& album = albums[options.only.empty() ? "-" + split(source, "/").at(1) : ""];
        for (const Drawing& drawing : recipe.drawings) album.add(drawing, label_of(recipe, drawing), zoom);
    }
    for (const auto& [suffix, album] : albums) {
        for (std::size_t page = 0; page < album.pages.size(); ++page) {
            // The first page bears no number, and page index 1 becomes "-2".
            const std::string name = fmt::format("{}{}{}.png", fs::path(file).replace_extension().string(),
                                                 suffix, page ? fmt::format("-{}", page + 1) : "");
            write_file(name, encode_png(draw_page(album.pages[page]), zoom));
            fmt::print("{}\n", name);
        }
    }
    return plan.faults;
}

}  // namespace baker

/*
 * Draws with cairo from the baked pictures: one image per cell code for the editor, and an
 * overview of laid-out segments cut into strips. Both go through a Canvas, which owns the surface
 * and its pen, and an Art, which finds and keeps the picture of each object type. The overview
 * works in the game's units, with y growing downwards, and leaves it to the pen's transform to
 * scale them and to move each strip to its place.
 */
#include "map_baker/pictures.hpp"

#include <cairo.h>

#include <map>
#include <memory>
#include <nlohmann/json.hpp>

#include "baker/files.hpp"
#include "game/scene/ground_looks.hpp"
#include "map_baker/footprint.hpp"
#include "map_baker/tilesets.hpp"

namespace maps {

namespace {

namespace fs = std::filesystem;
using engine::Rect;
using zephra::cell_size;
using Surface = std::shared_ptr<cairo_surface_t>;

constexpr int strip_columns = 200;
constexpr double zoom = 0.5;
// The bottom edge of each strip, in the game's units.
constexpr double ground_line = 330;

// Cairo hands back a surface even when it fails, with the error in its status, so the pointer
// alone proves nothing; read() asks for the status.
Surface own(cairo_surface_t* surface) {
    return {surface, cairo_surface_destroy};
}

// The objects' pictures, each read once, with the ground in the look of one world.
class Art {
public:
    struct Picture {
        Surface file;
        Rect part;
    };

    Art(fs::path resources, int world) : resources_(std::move(resources)), world_(world) {}

    const Picture& of(zephra::ObjectType type) {
        // The lookup adds an empty picture for a new type, and an empty file means "not read yet".
        // If reading throws, the entry stays empty and the next call tries again. References
        // handed out stay valid, since a std::map does not move its entries.
        Picture& picture = pictures_[type];
        if (picture.file) return picture;
        if (type == zephra::ObjectType::fire) return picture = first_frame("sheet", "fire");
        if (type == zephra::ObjectType::big_coin) return picture = first_frame("bigcoin_eff", "big_coin");
        // Null for a type that has no ground picture in this world; then the image of its pool
        // spec is used.
        const char* ground = zephra::ground_picture(type, world_);
        return picture = read(std::string{"images/"} + (ground ? ground : spec_of(type).image));
    }

private:
    Picture read(const std::string& name) const {
        const fs::path path = resources_ / (name + ".png");
        const Surface file = own(cairo_image_surface_create_from_png(path.c_str()));
        if (cairo_surface_status(file.get()) != CAIRO_STATUS_SUCCESS)
            throw std::runtime_error("cannot read " + path.string());
        const double width = cairo_image_surface_get_width(file.get());
        const double height = cairo_image_surface_get_height(file.get());
        return {file, {0, 0, width, height}};
    }

    Picture first_frame(const std::string& sheet, const std::string& name) const {
        const auto table =
            nlohmann::json::parse(baker::read_file(resources_ / "data/sheets" / (sheet + ".json")));
        for (const auto& set : table.at("sets")) {
            if (set.at("name") != name) continue;
            const auto& part = set.at("frames").at(0).at("textureRect");
            // The whole sheet is the file and the frame only a part of it; draw() cuts it out.
            return {read(sheet).file, {part.at("x"), part.at("y"), part.at("width"), part.at("height")}};
        }
        throw std::runtime_error("the sheet " + sheet + " has no set " + name);
    }

    fs::path resources_;
    int world_;
    std::map<zephra::ObjectType, Picture> pictures_;
};

class Canvas {
public:
    Canvas(int width, int height)
        : surface_(own(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height))),
          pen_(cairo_create(surface_.get()), cairo_destroy) {}

    cairo_t* pen() const { return pen_.get(); }

    // A negative width mirrors it.
    void draw(const Art::Picture& picture, Rect to) const {
        // The pen is moved and scaled so that the part fills 0,0 to its own size, and the source
        // is shifted back by the part's corner, so the rectangle keeps the sheet's other frames
        // out. A part 40 wide drawn to a width of -20 gets a scale of -0.5 and reaches from to.x
        // to 20 left of it. Restoring the pen keeps this from piling up on the caller's transform.
        cairo_save(pen());
        cairo_translate(pen(), to.x, to.y);
        cairo_scale(pen(), to.width / picture.part.width, to.height / picture.part.height);
        cairo_set_source_surface(pen(), picture.file.get(), -picture.part.x, -picture.part.y);
        cairo_rectangle(pen(), 0, 0, picture.part.width, picture.part.height);
        cairo_fill(pen());
        cairo_restore(pen());
    }

    void fill(Rect area, double red, double green, double blue) const {
        cairo_set_source_rgb(pen(), red, green, blue);
        cairo_rectangle(pen(), area.x, area.y, area.width, area.height);
        cairo_fill(pen());
    }

    void save(const fs::path& file) const {
        if (cairo_surface_write_to_png(surface_.get(), file.c_str()) != CAIRO_STATUS_SUCCESS)
            throw std::runtime_error("cannot write " + file.string());
    }

private:
    // Declared before the pen, which the constructor makes from it: members are initialised in
    // this order.
    Surface surface_;
    std::shared_ptr<cairo_t> pen_;
};

void draw_objects(const Canvas& canvas, Art& art, const Grid& grid) {
    constexpr double cell_edge = 30;  // a cell's own objects begin this far left of where it is spawned
    // The pool list sets what covers what: each type is drawn over the whole grid before the next,
    // so later types lie on top of earlier ones, whatever their columns.
    for (const zephra::ObjectType type : zephra::poolList()) {
        for (std::size_t column = 0; column < grid.size(); ++column) {
            for (int level = 1; level <= top_level; ++level) {
                for (const auto& object : zephra::objects_of_cell(grid[column][level].code)) {
                    if (object.type != type) continue;
                    const Rect box = picture_of(object, level);
                    canvas.draw(art.of(type),
                                {column * cell_size - cell_edge - box.x, box.y, -box.width, box.height});
                }
            }
        }
    }
}

void draw_names(const Canvas& canvas, const std::vector<const Segment*>& segments, double top) {
    cairo_set_font_size(canvas.pen(), 28);
    double x = 0;
    for (const Segment* segment : segments) {
        // This also leaves the pen white, which is the colour that the name below is written in.
        canvas.fill({x, top, 2, ground_line - top}, 1, 1, 1);
        cairo_move_to(canvas.pen(), x + 10, top + 32);
        cairo_show_text(canvas.pen(), segment->name.c_str());
        x += segment->columns * cell_size;
    }
}

// That of the world's own file, where the segments come from one.
int world_of(const std::vector<const Segment*>& segments) {
    constexpr std::string_view prefix = "world";
    const std::string name = fs::path(segments.front()->place.file).stem();
    // "world2.map" gives 2, and a name without the prefix gives 0. After the prefix a number must
    // follow, or std::stoi throws.
    return name.starts_with(prefix) ? std::stoi(name.substr(prefix.size())) : 0;
}

double top_of(const Grid& grid) {
    // Starts at 0, so the result is never below the upper edge of the resting view; only cells
    // higher than that make it negative and the strips taller.
    double top = 0;
    for (const Column& column : grid) {
        for (int level = 1; level <= top_level; ++level) {
            if (column[level].code != 0) top = std::min(top, 300 - level * cell_size);
        }
    }
    return top;
}

}  // namespace

void write_tiles(const fs::path& resources, const fs::path& folder) {
    Art art(resources, 0);
    fs::create_directories(folder);
    for (int code = 1; code <= code_count; ++code) {
        const Tileset tileset = tileset_of(code);
        const Canvas canvas(tileset.width, tileset.height);
        // A code without objects still gets its file, fully transparent, as a new ARGB32 surface
        // is.
        if (const auto objects = zephra::objects_of_cell(code); !objects.empty())
            canvas.draw(art.of(objects.front().type), {0, 0, 1.0 * tileset.width, 1.0 * tileset.height});
        canvas.save(folder / tileset.image());
    }
}

void write_overview(const fs::path& resources, const std::vector<const Segment*>& segments,
                    const fs::path& file) {
    const Grid grid = lay_out(segments, false);
    const double top = top_of(grid);
    const engine::Vec2 strip{strip_columns * cell_size, ground_line - top};
    // Rounds up, so a last, partly filled strip counts: 450 columns make (450 + 199) / 200 = 3
    // strips.
    const int strips = (static_cast<int>(grid.size()) + strip_columns - 1) / strip_columns;

    Art art(resources, world_of(segments));
    const Canvas canvas(static_cast<int>(strip.x * zoom), static_cast<int>(strip.y * strips * zoom));
    cairo_scale(canvas.pen(), zoom, zoom);
    for (int index = 0; index < strips; ++index) {
        const Rect window{index * strip.x, top, strip.x, strip.y};
        cairo_save(canvas.pen());
        // Puts the window's upper left corner at the start of this strip. Nothing is clipped: what
        // lies to either side falls off the canvas, which is just one strip wide, and what hangs
        // below the ground line is painted over by the next strip's background.
        cairo_translate(canvas.pen(), -window.x, index * strip.y - top);
        // What lies above the resting camera's view is darker.
        canvas.fill(window, 0.2, 0.3, 0.48);
        canvas.fill({window.x, 0, window.width, zephra::cell_size * 16}, 0.36, 0.54, 0.7);
        draw_objects(canvas, art, grid);
        draw_names(canvas, segments, top);
        cairo_restore(canvas.pen());
    }
    canvas.save(file);
}

}  // namespace maps

/*
 * Turns drawn segments into a grid of cell codes. `lay_out` sets the segments side by side, then
 * walks each level from left to right and cuts it into stretches of like glyphs. Each `Stretch`
 * picks the pieces that cover it and writes their codes through `put`, which throws a `Fault` when
 * two things claim one cell. A piece is wider than a cell, but its code is written into one cell
 * only.
 */
#include "map_baker/layout.hpp"

#include <fmt/core.h>

#include <algorithm>

namespace maps {

namespace {

struct Object {
    char glyph;
    int code;
};

constexpr Object objects[] = {
    {'o', 1},  {'.', 2},  {'*', 55}, {'O', 8},  {'e', 15}, {'r', 16}, {'s', 17}, {'d', 18},
    {'C', 4},  {'c', 5},  {'J', 19}, {'F', 20}, {'U', 34}, {'W', 21}, {'L', 33}, {'V', 36},
    {'w', 48}, {'&', 6},  {'f', 53}, {'x', 23}, {'k', 22}, {'M', 37}, {'S', 42}, {'2', 44},
    {'D', 40}, {'T', 43}, {'H', 41}, {'h', 3},  {'B', 35},
};

struct Piece {
    int code;
    int columns;
};

// The two ends and the repeated middle of a stretch of ground.
struct Turf {
    Piece near_end, middle, far_end;
    int near_end_shift;  // its cell lies this far into the stretch
};

constexpr Turf grass{{11, 3}, {10, 4}, {9, 3}, 0};
constexpr Turf cliff{{14, 6}, {13, 8}, {12, 6}, 2};
// `lay_deck` relies on this order, the long piece before the short one.
constexpr Piece roof[] = {{50, 12}, {49, 4}};
constexpr Piece tatami[] = {{52, 12}, {51, 4}};
constexpr Piece cars[] = {{38, 15}, {39, 7}};
constexpr Piece cloud{7, 4};
constexpr Piece pier{45, 4};
constexpr Piece span{46, 12};
constexpr int short_pile = 47;
constexpr int tall_pile = 54;

// Like glyphs side by side, and the laying of them.
class Stretch {
public:
    // Finds where the stretch ends but writes nothing; that is left to `lay`.
    Stretch(Grid& grid, int level, int begin, bool repeats)
        : grid_(grid),
          first_(grid[begin][level]),
          level_(level),
          begin_(begin),
          end_(begin + 1),
          repeats_(repeats) {
        // A car opens with '[', goes on with '#' and takes one ']' at most, so "[#####]" is one
        // stretch of 7 and two cars side by side stay two stretches.
        const char glyph = first_.glyph;
        while (end_ < std::ssize(grid) && grid[end_][level].glyph == (glyph == '[' ? '#' : glyph)) ++end_;
        if (glyph == '[' && end_ < std::ssize(grid) && grid[end_][level].glyph == ']') ++end_;
    }

    int end() const { return end_; }

    void lay() {
        switch (first_.glyph) {
            case ' ': return;
            case '=': return lay_turf(grass);
            case '%': return lay_turf(cliff);
            case '^': return lay_deck(roof);
            case '_': return lay_deck(tatami);
            // The pitch is one less than the width, so neighbours share a column: 10 columns get
            // clouds at 0, 3 and 6.
            case '~': return cover(begin_, end_, cloud, cloud.columns - 1);
            case '-': return lay_spans();
            case 'I': return lay_piers();
            case '[': return lay_car();
            default: return lay_objects();
        }
    }

private:
    int length() const { return end_ - begin_; }

    [[noreturn]] void fail(std::string_view why) const {
        throw Fault(*first_.place, fmt::format("a stretch of {} '{}' {}", length(), first_.glyph, why));
    }

    // Code 0 means a free cell. The cell also takes over the place of the stretch, so a pile far
    // below its drawn row still points to the row that caused it.
    void put(int column, int level, int code) {
        if (level < 1) fail("lies too low");
        Cell& cell = grid_[column][level];
        if (cell.code != 0) fail(fmt::format("needs a cell at level {} that is taken", level));
        cell.code = code;
        cell.place = first_.place;
    }

    // The last piece overlaps its neighbour as far as it must.
    void cover(int begin, int end, Piece piece, int pitch) {
        // With pieces of 4 at a pitch of 4, a stretch of 10 gets them at 0, 4 and 6, the last
        // overlapping by two. The loop stops short of `last`, so an exact fit does not put the
        // same cell twice.
        const int last = end - piece.columns;
        if (last < begin) fail("is too short for its pieces");
        for (int column = begin; column < last; column += pitch) put(column, level_, piece.code);
        put(last, level_, piece.code);
    }

    // Grass over 14 columns gets its near end at 0, middles at 3 and 7, and its far end at 11.
    // Over 6 the two ends meet with no middle, while 7 to 9 are refused, since the gap is narrower
    // than a middle piece.
    void lay_turf(const Turf& turf) {
        int begin = begin_, end = end_;
        // On a map that repeats, ground that touches an edge gets no end piece there, so it runs
        // on into the next round.
        if (!repeats_ || begin > 0) {
            if (length() < turf.near_end.columns) fail("is too short for its pieces");
            put(begin + turf.near_end_shift, level_, turf.near_end.code);
            begin += turf.near_end.columns;
        }
        if (!repeats_ || end < std::ssize(grid_)) {
            end -= turf.far_end.columns;
            if (end < begin) fail("is too short for its pieces");
            put(end, level_, turf.far_end.code);
        }
        if (begin != end) cover(begin, end, turf.middle, turf.middle.columns);
    }

    // A deck begins a column and a half after its cell, so its cells go one early. At the map's edges they
    // stay put, and a deck meets that of the next map.
    void lay_deck(const Piece (&pieces)[2]) {
        const auto [long_piece, short_piece] = pieces;
        if (length() < short_piece.columns) fail("is too short for its pieces");
        // A roof drawn over columns 10 to 29, inside the map, has its cells at 9, 21 and 25: one
        // long piece, then two short ones.
        const int end = end_ == std::ssize(grid_) ? end_ : end_ - 1;
        int column = std::max(0, begin_ - 1);
        for (; column + long_piece.columns <= end; column += long_piece.columns)
            put(column, level_, long_piece.code);
        if (column < end)
            cover(std::min(column, end - short_piece.columns), end, short_piece, short_piece.columns);
    }

    // Spans and piers may not overlap, so their stretches have to divide evenly.
    void require_whole(Piece piece) const {
        if (length() % piece.columns != 0) fail(fmt::format("is no multiple of {}", piece.columns));
    }

    void lay_spans() {
        require_whole(span);
        cover(begin_, end_, span, span.columns);
    }

    // A pier is level with a span of the row above it, and stands on piles down to the bottom.
    void lay_piers() {
        require_whole(pier);
        for (int column = begin_; column < end_; column += pier.columns) {
            // For a row at level 13 the pier goes to level 12, a tall pile to 4 and short ones to
            // 2 and 1. Tall piles step down by 8 and short ones by 2, and the last is held at
            // level 1.
            int level = level_ - 1;
            put(column, level, pier.code);
            for (; level > 8; level -= 8) put(column, level - 8, tall_pile);
            for (; level > 1; level -= 2) put(column, std::max(1, level - 2), short_pile);
        }
    }

    void lay_car() {
        // The whole length, brackets included, chooses the car.
        const Piece* car = std::ranges::find(cars, length(), &Piece::columns);
        if (car == std::end(cars)) fail("is no subway car, which has 7 or 15");
        put(begin_, level_, car->code);
    }

    void lay_objects() {
        const Object* object = std::ranges::find(objects, first_.glyph, &Object::glyph);
        if (object == std::end(objects)) fail("means nothing");
        // Unlike the pieces, an object takes one cell for each glyph: "ooo" writes code 1 three
        // times.
        for (int column = begin_; column < end_; ++column) put(column, level_, object->code);
    }

    Grid& grid_;
    // A copy, which keeps the glyph and the place at hand for the choice in `lay` and for the
    // message of a fault.
    const Cell first_;
    int level_, begin_, end_;
    bool repeats_;
};

}  // namespace

// The cells point into the rows of the segments, so the segments have to outlive the grid.
Grid lay_out(const std::vector<const Segment*>& segments, bool repeats) {
    Grid grid;
    for (const Segment* segment : segments) {
        const std::size_t first = grid.size();
        grid.resize(first + segment->columns);
        for (const Row& row : segment->rows) {
            // A row with fewer glyphs than its segment has columns leaves the rest of its cells as
            // `resize` made them.
            for (std::size_t column = 0; column < row.glyphs.size(); ++column)
                grid[first + column][row.level] = {.glyph = row.glyphs[column], .place = &row.place};
        }
    }
    // Starts only when all segments are joined, so a stretch may run across the seam between two
    // of them.
    for (int level = 1; level <= top_level; ++level) {
        for (int column = 0; column < std::ssize(grid);) {
            Stretch stretch(grid, level, column, repeats);
            stretch.lay();
            // Jumps past the whole stretch, which has at least one column, so the loop always
            // moves on.
            column = stretch.end();
        }
    }
    return grid;
}

}  // namespace maps

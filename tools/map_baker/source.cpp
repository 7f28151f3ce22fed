/*
 * Parses the text line by line into segments, with their rows of glyphs, and stages, with the
 * names of their segments. A heading opens a block, and the lines after it go to the segment or
 * stage added last, until the next heading. Names in a stage are looked up only later, by
 * segment_of, so a stage may stand above the segments it uses.
 */
#include "map_baker/source.hpp"

#include <fmt/core.h>

#include <algorithm>
#include <sstream>

namespace maps {

namespace {

class Parser {
public:
    void read(const Place& place, const std::string& line) {
        std::istringstream words(line);
        std::string first;
        // Blank lines and comments are skipped without closing the block.
        if (!(words >> first) || first.starts_with('#')) return;

        if (first == "segment") return begin_segment(place, words);
        if (first == "stage") return begin_stage(place, words);
        // Gets the whole line and not its words, because blanks between glyphs are empty columns.
        if (block_ == Block::segment) return add_row(place, line);
        if (block_ == Block::none) throw Fault(place, "expected 'segment' or 'stage'");
        do {
            source.stages.back().steps.push_back({place, first});
        } while (words >> first);
    }

    Source source;

private:
    enum class Block { none, segment, stage };

    void begin_segment(const Place& place, std::istream& words) {
        Segment segment{place};
        if (!(words >> segment.name >> segment.columns) || segment.columns <= 0)
            throw Fault(place, "expected 'segment NAME COLUMNS'");
        if (std::ranges::count(source.segments, segment.name, &Segment::name) > 0)
            throw Fault(place, fmt::format("there is already a segment '{}'", segment.name));
        source.segments.push_back(segment);
        block_ = Block::segment;
    }

    void begin_stage(const Place& place, std::istream& words) {
        StageSource stage{place};
        // A second word on the line is a fault too.
        if (std::string more; !(words >> stage.name) || words >> more)
            throw Fault(place, "expected 'stage NAME'");
        source.stages.push_back(stage);
        block_ = Block::stage;
    }

    void add_row(const Place& place, const std::string& line) {
        Segment& segment = source.segments.back();
        std::istringstream text(line);
        Row row{place};
        // Reading the bar skips blanks before it but none after it, so "3 |  o" puts the glyph in
        // the third column.
        if (char bar = 0; !(text >> row.level >> bar) || bar != '|')
            throw Fault(place, "expected 'LEVEL |glyphs'");
        std::getline(text, row.glyphs);
        // Drops trailing blanks and the \r of Windows line ends before the width is checked. In a
        // row of blanks nothing is found, npos + 1 wraps to 0, and the whole text goes.
        row.glyphs.erase(row.glyphs.find_last_not_of(" \r") + 1);

        // Levels may be left out but not repeated: after level 7 the next row may have 6 at most,
        // and after level 1 none can follow.
        const int highest = segment.rows.empty() ? top_level : segment.rows.back().level - 1;
        if (row.level < 1 || row.level > highest)
            throw Fault(place, fmt::format("levels must go down, from {} to 1", top_level));
        if (std::ssize(row.glyphs) > segment.columns)
            throw Fault(place,
                        fmt::format("{} columns in a segment of {}", row.glyphs.size(), segment.columns));
        segment.rows.push_back(row);
    }

    Block block_ = Block::none;
};

}  // namespace

Fault::Fault(const Place& place, std::string_view what)
    : runtime_error(fmt::format("{}:{}: {}", place.file, place.line, what)) {}

const Segment& Source::segment_of(const Step& step) const {
    const auto found = std::ranges::find(segments, step.segment, &Segment::name);
    if (found == segments.end())
        throw Fault(step.place, fmt::format("no segment '{}' in this file", step.segment));
    return *found;
}

Source parse_source(const std::string& file, std::string_view text) {
    Parser parser;
    Place place{file};
    std::istringstream lines{std::string{text}};
    for (std::string line; std::getline(lines, line);) {
        ++place.line;
        parser.read(place, line);
    }
    return parser.source;
}

}  // namespace maps

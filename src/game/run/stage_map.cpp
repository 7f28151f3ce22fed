#include "game/run/stage_map.hpp"

namespace zephra {

namespace {

class Scanner {
public:
    explicit Scanner(std::string_view json) : at_(json.data()), end_(json.data() + json.size()) {}

    // Whether the text ran out while more was wanted. A file cut short is then the reason for whatever
    // else seems wrong.
    bool cut_short() const { return cut_short_; }

    // Steps over the next character, white space aside, if it is this one.
    bool take(char wanted) {
        skip_space();
        if (at_ == end_) cut_short_ = true;
        if (at_ == end_ || *at_ != wanted) return false;
        ++at_;
        return true;
    }

    // Enters the object that comes next, and stops before the value of its member `key`.
    bool enter_member(std::string_view key) {
        if (!take('{')) return false;
        int depth = 0;
        while (depth >= 0 && at_ != end_) {
            const char next = *at_++;
            if (next == '{' || next == '[') ++depth;
            if (next == '}' || next == ']') --depth;
            if (next == '"' && rest_of_string() == key && depth == 0 && take(':')) return true;
        }
        if (depth >= 0) cut_short_ = true;
        return false;
    }

    // Negative when no whole number comes next. One of any length is read, and stops growing at `huge`.
    int whole_number() {
        constexpr int huge = 100'000'000;
        skip_space();
        const char* const first = at_;
        int number = 0;
        for (; at_ != end_ && *at_ >= '0' && *at_ <= '9'; ++at_) {
            if (number < huge) number = number * 10 + (*at_ - '0');
        }
        if (at_ == end_ && at_ == first) cut_short_ = true;
        return at_ == first ? -1 : number;
    }

private:
    void skip_space() {
        while (at_ != end_ && (*at_ == ' ' || *at_ == '\n' || *at_ == '\r' || *at_ == '\t')) ++at_;
    }

    std::string_view rest_of_string() {
        const char* const first = at_;
        for (bool escaped = false; at_ != end_; ++at_) {
            if (*at_ == '"' && !escaped) return {first, at_++};
            escaped = *at_ == '\\' && !escaped;
        }
        return {};
    }

    const char* at_;
    const char* end_;
    bool cut_short_ = false;
};

}  // namespace

std::string map_path(const Stage& stage) {
    const bool is_level = stage.kind == StageKind::world || stage.kind == StageKind::tutorial;
    return join("data/maps/", is_level ? "level" : "", stage.name, ".json");
}

MapReading parse_map(std::string_view json) {
    if (json.find_first_not_of(" \n\r\t") == json.npos) return {.fault = "it is empty"};
    Scanner text{json};
    const auto refuse = [&text](std::string reason) {
        return MapReading{.fault = text.cut_short() ? "it ends too soon" : std::move(reason)};
    };
    if (!text.enter_member("layers")) return refuse("it has no layers");
    if (!text.take('[')) return refuse("its layers are no list");
    if (!text.enter_member("data")) return refuse("its first layer has no data");
    if (!text.take('[')) return refuse("its first layer's data is no list");

    std::vector<int> cells;
    cells.reserve(json.size() / 2);
    do {
        const int code = text.whole_number();
        if (code < 0) return refuse(join("cell ", cells.size() + 1, " is missing or no whole number"));
        cells.push_back(code);
    } while (text.take(','));

    if (!text.take(']')) return refuse(join("cell ", cells.size(), " is missing or no whole number"));
    if (cells.size() % map_rows != 0)
        return refuse(join("its ", cells.size(), " cells leave a column of ", map_rows, " short"));
    return {.cells = std::move(cells)};
}

}  // namespace zephra

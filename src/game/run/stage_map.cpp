#include "game/run/stage_map.hpp"

namespace zephra {

namespace {

class Scanner {
public:
    explicit Scanner(std::string_view json) : at_(json.data()), end_(json.data() + json.size()) {}

    // Steps over the next character, white space aside, if it is this one.
    bool take(char wanted) {
        skip_space();
        if (at_ == end_ || *at_ != wanted) return false;
        ++at_;
        return true;
    }

    // Enters the object that comes next, and stops before the value of its member `key`.
    bool enter_member(std::string_view key) {
        if (!take('{')) return false;
        for (int depth = 0; depth >= 0 && at_ != end_;) {
            const char next = *at_++;
            if (next == '{' || next == '[') ++depth;
            if (next == '}' || next == ']') --depth;
            if (next == '"' && rest_of_string() == key && depth == 0 && take(':')) return true;
        }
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
};

}  // namespace

std::string map_path(const Stage& stage) {
    const bool is_level = stage.kind == StageKind::world || stage.kind == StageKind::tutorial;
    return join("data/maps/", is_level ? "level" : "", stage.name, ".json");
}

std::optional<std::vector<int>> parse_map(std::string_view json) {
    Scanner text{json};
    if (!text.enter_member("layers") || !text.take('[')) return std::nullopt;
    if (!text.enter_member("data") || !text.take('[')) return std::nullopt;

    std::vector<int> cells;
    cells.reserve(json.size() / 2);
    do {
        const int code = text.whole_number();
        if (code < 0) return std::nullopt;
        cells.push_back(code);
    } while (text.take(','));

    if (!text.take(']') || cells.size() % map_rows != 0) return std::nullopt;
    return cells;
}

}  // namespace zephra
